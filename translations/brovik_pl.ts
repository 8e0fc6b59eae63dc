<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A logic puzzle: find the hidden stack of six lettered blocks from the pair counts of four clue stacks. Qt&apos;s own options, such as -style and -platform, are taken as well.</source>
        <extracomment>The sentence under the usage line of --help.</extracomment>
        <translation>Łamigłówka logiczna: znajdź ukryty stos sześciu klocków z literami na podstawie liczby par w czterech stosach wskazówek. Przyjmowane są też opcje samego Qt, takie jak -style i -platform.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>Said when the program is started with an argument; %1 is the argument.</extracomment>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>The line for an unusable command line; %1 is the program, %2 what is wrong with the command line.</extracomment>
        <translation>%1: %2 Spróbuj „%1 --help”.</translation>
    </message>
    <message>
        <source>The widget style, such as fusion.</source>
        <extracomment>In --help, what -style sets (Qt&apos;s names of widget styles, such as fusion, are not translated).</extracomment>
        <translation>Styl kontrolek, na przykład fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the window.</source>
        <extracomment>In --help, what -stylesheet reads.</extracomment>
        <translation>Arkusz stylów dla okna.</translation>
    </message>
    <message>
        <source>Prints how many widgets were made and how many are left at the end.</source>
        <extracomment>In --help, what -widgetcount does, a developer&apos;s aid.</extracomment>
        <translation>Na końcu podaje, ile widżetów utworzono i ile z nich pozostało.</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>%1: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <extracomment>Said when the program starts where there is no display; %1 is the program.</extracomment>
        <translation>%1: brak ekranu, na którym można pokazać okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); uruchom program w sesji graficznej</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (%2 cannot be opened); start it from a desktop session, or name a display that is running</source>
        <extracomment>Said when the display named in the environment or on the command line cannot be opened; %1 is the program, %2 the display&apos;s variable and value, such as DISPLAY=:1, or the option, such as -display :1.</extracomment>
        <translation>%1: brak ekranu, na którym można pokazać okno (nie można otworzyć %2); uruchom program w sesji graficznej lub wskaż działający ekran</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line; %1 is the program as it was started, followed by &quot;[options]&quot;.</extracomment>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands after the program on the usage line.</extracomment>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading of the list of options.</extracomment>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading of the list of arguments.</extracomment>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>An option the program does not know; %1 is the option without its dashes. Use the language&apos;s quotation marks.</extracomment>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>Several options the program does not know; %1 lists them, separated by &quot;, &quot;.</extracomment>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>An option given a value though it takes none, as in --version=2; %1 is the option. Use the language&apos;s quotation marks.</extracomment>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>An option that needs a value was given none; %1 is the option. Use the language&apos;s quotation marks.</extracomment>
        <translation>Brak wartości po „%1”.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Activates the QML/JS debugger with a specified port. The value must be of format port:1234[,block]. &quot;block&quot; makes the application wait for a connection.</source>
        <extracomment>In --help, what -qmljsdebugger does; keep port:1234[,block] and &quot;block&quot; as they are.</extracomment>
        <translation>Włącza debuger QML/JS na podanym porcie. Wartość ma postać port:1234[,block]; z „block” aplikacja czeka na połączenie.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QPA plugin. See QGuiApplication documentation for available options for each plugin.</source>
        <extracomment>In --help, what -platform sets; QPA and QGuiApplication are Qt&apos;s names.</extracomment>
        <translation>Wtyczka QPA; opcje każdej wtyczki opisuje dokumentacja QGuiApplication.</translation>
    </message>
    <message>
        <source>Path to the platform plugins.</source>
        <extracomment>In --help, what -platformpluginpath sets.</extracomment>
        <translation>Ścieżka do wtyczek platformy.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <extracomment>In --help, what -platformtheme sets.</extracomment>
        <translation>Motyw platformy.</translation>
    </message>
    <message>
        <source>Additional plugins to load, can be specified multiple times.</source>
        <extracomment>In --help, what -plugin loads.</extracomment>
        <translation>Dodatkowe wtyczki do wczytania; można podać wielokrotnie.</translation>
    </message>
    <message>
        <source>Window geometry for the main window, using the X11-syntax, like 100x100+50+50.</source>
        <extracomment>In --help, what -qwindowgeometry sets; keep the example as it is.</extracomment>
        <translation>Geometria głównego okna w składni X11, na przykład 100x100+50+50.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <extracomment>In --help, what -qwindowicon sets.</extracomment>
        <translation>Domyślna ikona okien.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <extracomment>In --help, what -qwindowtitle sets.</extracomment>
        <translation>Tytuł pierwszego okna.</translation>
    </message>
    <message>
        <source>Sets the application&apos;s layout direction to Qt::RightToLeft (debugging helper).</source>
        <extracomment>In --help, what -reverse does; Qt::RightToLeft is Qt&apos;s name.</extracomment>
        <translation>Ustawia kierunek układu aplikacji na Qt::RightToLeft (pomoc przy debugowaniu).</translation>
    </message>
    <message>
        <source>Restores the application from an earlier session.</source>
        <extracomment>In --help, what -session does.</extracomment>
        <translation>Przywraca aplikację z wcześniejszej sesji.</translation>
    </message>
    <message>
        <source>Display name, overrides $DISPLAY.</source>
        <extracomment>In --help, what -display sets; $DISPLAY is the variable&apos;s name.</extracomment>
        <translation>Nazwa ekranu; ma pierwszeństwo przed $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name according to ICCCM 4.1.2.5.</source>
        <extracomment>In --help, what -name sets; ICCCM 4.1.2.5 names a section of the X11 standard.</extracomment>
        <translation>Nazwa instancji według ICCCM 4.1.2.5.</translation>
    </message>
    <message>
        <source>Disable mouse grabbing (useful in debuggers).</source>
        <extracomment>In --help, what -nograb does.</extracomment>
        <translation>Wyłącza przechwytywanie myszy (przydatne w debugerach).</translation>
    </message>
    <message>
        <source>Force mouse grabbing (even when running in a debugger).</source>
        <extracomment>In --help, what -dograb does.</extracomment>
        <translation>Wymusza przechwytywanie myszy (nawet w debugerze).</translation>
    </message>
    <message>
        <source>ID of the X11 Visual to use.</source>
        <extracomment>In --help, what -visual sets.</extracomment>
        <translation>Identyfikator używanego visuala X11.</translation>
    </message>
    <message>
        <source>Alias for --qwindowgeometry.</source>
        <extracomment>In --help, what -geometry is.</extracomment>
        <translation>Inna nazwa --qwindowgeometry.</translation>
    </message>
    <message>
        <source>Alias for --qwindowicon.</source>
        <extracomment>In --help, what -icon is.</extracomment>
        <translation>Inna nazwa --qwindowicon.</translation>
    </message>
    <message>
        <source>Alias for --qwindowtitle.</source>
        <extracomment>In --help, what -title is.</extracomment>
        <translation>Inna nazwa --qwindowtitle.</translation>
    </message>
</context>
<context>
    <name>ScaleFactor</name>
    <message>
        <source>%1: QT_SCALE_FACTOR=%2 cannot be used: the scale must be a number from %3 to %4</source>
        <extracomment>Said when QT_SCALE_FACTOR cannot be used; %1 is the program, %2 the variable&apos;s value, %3 and %4 the least and the largest factor.</extracomment>
        <translation>%1: nie można użyć QT_SCALE_FACTOR=%2: skala musi być liczbą od %3 do %4</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1st from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>na pierwszym miejscu od góry</translation>
    </message>
    <message>
        <source>2nd from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>na drugim miejscu od góry</translation>
    </message>
    <message>
        <source>3rd from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>na trzecim miejscu od góry</translation>
    </message>
    <message>
        <source>4th from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>na czwartym miejscu od góry</translation>
    </message>
    <message>
        <source>5th from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>na piątym miejscu od góry</translation>
    </message>
    <message>
        <source>6th from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>na szóstym miejscu od góry</translation>
    </message>
    <message>
        <source>stack %1, %2</source>
        <extracomment>Spoken by the screen reader after a letter or number of the puzzle&apos;s grids: its stack (1 to 4) and, as %2, its height or which count it is.</extracomment>
        <translation>stos %1, %2</translation>
    </message>
    <message>
        <source>Stack %1</source>
        <extracomment>Screen readers&apos; name of a column of the grids: clue stack %1 of 4, from the left.</extracomment>
        <translation>Stos %1</translation>
    </message>
    <message>
        <source>Correct order pairs</source>
        <extracomment>Label left of a row of numbers: how many adjacent pairs of letters stand next to each other in the same order in the hidden stack; also a row&apos;s name for screen readers. One line of 107 px in Arial 13 px (about 19 letters).</extracomment>
        <translation>Pary w kolejności</translation>
    </message>
    <message>
        <source>Reversed order pairs</source>
        <extracomment>Label left of a row of numbers: how many adjacent pairs of letters stand next to each other in the reversed order in the hidden stack; also a row&apos;s name for screen readers. One line of 118 px in Arial 13 px (about 20 letters).</extracomment>
        <translation>Pary odwrócone</translation>
    </message>
    <message>
        <source>Row %1</source>
        <extracomment>Screen readers&apos; name of a row of the entry column: position %1 of 6, from the top.</extracomment>
        <translation>Wiersz %1</translation>
    </message>
    <message numerus="yes">
        <source>row %1 of %2, %n of %3 match</source>
        <extracomment>Spoken by the screen reader on the entry column&apos;s current cell after every key: the cell&apos;s row, the rows in the column, how many of the puzzle&apos;s counts (%3 of them) the guess meets. It must be heard within 3 seconds: keep it as short.</extracomment>
        <translation>
            <numerusform>wiersz %1 z %2, %n z %3 pasuje</numerusform>
            <numerusform>wiersz %1 z %2, %n z %3 pasują</numerusform>
            <numerusform>wiersz %1 z %2, %n z %3 pasuje</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <extracomment>Spoken by the screen reader on an entry cell before the guess was first checked: the cell&apos;s row and the rows in the column.</extracomment>
        <translation>wiersz %1 z %2</translation>
    </message>
    <message>
        <source>Solutions: none</source>
        <extracomment>What screen readers read on the Solve button when it found no solution.</extracomment>
        <translation>Rozwiązania: brak</translation>
    </message>
    <message>
        <source>Solutions: %1</source>
        <extracomment>What screen readers read on the Solve button after a Solve: %1 is the Solve listing&apos;s lines as they are read out, joined by &quot;; &quot;.</extracomment>
        <translation>Rozwiązania: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Name of the help text box for screen readers.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Puzzle Stacks</source>
        <comment>accessible name</comment>
        <extracomment>Name of the grid of the four clue stacks for screen readers.</extracomment>
        <translation>Stosy wskazówek</translation>
    </message>
    <message>
        <source>Solution Stack</source>
        <comment>accessible name</comment>
        <extracomment>Name of the entry column for screen readers.</extracomment>
        <translation>Stos rozwiązania</translation>
    </message>
    <message>
        <source>Eneter your solution stack letters here </source>
        <extracomment>Tooltip over the entry column, where the player types the letters A to F of a solution from top to bottom; screen readers read it as the column&apos;s description. Sized to its text.</extracomment>
        <translation>Wpisz tutaj litery stosu rozwiązania</translation>
    </message>
    <message>
        <source>Puzzle counts: Correct order pairs, Reversed order pairs</source>
        <extracomment>Name for screen readers of the grid of the puzzle&apos;s target counts; its two rows are the labels &quot;Correct order pairs&quot; and &quot;Reversed order pairs&quot;.</extracomment>
        <translation>Wymagane liczby: pary w kolejności, pary odwrócone</translation>
    </message>
    <message>
        <source>User Guess Results</source>
        <extracomment>Title of the box with the tallies of the player&apos;s entered solution, one line of 257 px in Arial 11 px.</extracomment>
        <translation>Wynik twojej próby</translation>
    </message>
    <message>
        <source>User Guess Results: Correct order pairs, Reversed order pairs</source>
        <extracomment>Name for screen readers of the grid of the player&apos;s tallies; the box&apos;s title and the labels of its two rows.</extracomment>
        <translation>Wynik twojej próby: pary w kolejności, pary odwrócone</translation>
    </message>
    <message>
        <source>Puzzle Stacks</source>
        <extracomment>Label above the four clue stacks, one line of 68 px in Arial 11 px (about 13 letters).</extracomment>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Solution Stack</source>
        <extracomment>Label above the column where the player enters a solution, one line of 68 px in Arial 11 px (about 13 letters).</extracomment>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Button that lists every solution of the puzzle on show; 75 by 25 px, Arial 13 px (about 10 letters).</extracomment>
        <translation>Rozwiąż</translation>
    </message>
    <message>
        <source>Create</source>
        <extracomment>Button that makes a new random puzzle; 75 by 25 px, Arial 13 px (about 10 letters).</extracomment>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Solutions</source>
        <extracomment>Name for screen readers of the box where Solve lists the solutions.</extracomment>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>Brovik, a puzzle of the Brovik project: %1</source>
        <extracomment>The footer&apos;s credit line, a link to the maker&apos;s web page; %1 is the web address. One line across the window (870 px) in Arial 13 px bold.</extracomment>
        <translation>Brovik, łamigłówka projektu Brovik: %1</translation>
    </message>
    <message>
        <source>The &quot;piles of blocks&quot; at right aren&apos;t the random result of child&apos;s
play but clues to a final, at present vacant, pile on the far
right.   Like the rest, this final pile has 6 bricks, each with a
different one of the six letters.  Your job is to determine the
order of the blocks in the final pile

The numbers below the piles tell you two things:
    (a) The number of adjacent pairs of bricks in the that
         column also appear adjacent in the same order  in the
         final stack.
    (b) The number of adjacent pairs of bricks that make a
         correct pair but are in the wrong order.

If you want to try to solve it yourself, you can enter letters A
through F in the solution column and the current counts of 
&quot;Inorder&quot; and &quot;Reversed&quot; matches will show up in the &quot;User 
Guesses&quot; box.

The &quot;Solve&quot; button will solve the puzzle by searching through 
all 720 possible ways to arrange the 6 blocks in a stack (6
choices for the first block, 5 choices for the second, etc.  
6x5x4x3x2x1=720).

The &quot;Create&quot; button will create new random puzzles with
unique solutions.
 </source>
        <extracomment>The help text in the box at the left, 369 by 497 px, Arial 13 px; the box wraps long lines and has no scroll bar, so the whole text must fit in it: about 31 lines of up to 65 letters. Translate the meaning, in paragraphs that the box wraps; break the items (a) and (b) into lines indented like these, each short enough not to wrap (up to about 355 px). &quot;Solve&quot; and &quot;Create&quot; name the buttons, &quot;User Guesses&quot; the box titled &quot;User Guess Results&quot;, &quot;Inorder&quot; and &quot;Reversed&quot; its two rows (&quot;Correct order pairs&quot;, &quot;Reversed order pairs&quot;): use the translations of those.</extracomment>
        <translation>„Stosy klocków” po prawej nie powstały przypadkiem w dziecięcej zabawie: to wskazówki do ostatniego, jeszcze pustego stosu z prawej strony. Jak pozostałe, ten stos ma 6 klocków, każdy z inną z sześciu liter. Twoim zadaniem jest ustalić kolejność klocków w tym ostatnim stosie.

Liczby pod stosami mówią dwie rzeczy:
    (a) ile par sąsiednich klocków danej kolumny
         sąsiaduje ze sobą w tej samej kolejności
         także w stosie końcowym;
    (b) ile par sąsiednich klocków sąsiaduje tam
         ze sobą, ale w odwrotnej kolejności.

Jeśli chcesz rozwiązać łamigłówkę samodzielnie, wpisz litery od A do F w kolumnie rozwiązania: bieżące liczby „Pary w kolejności” i „Pary odwrócone” pojawią się w ramce „Wynik twojej próby”.

Przycisk „Rozwiąż” rozwiązuje łamigłówkę, sprawdzając wszystkie 720 sposobów ułożenia 6 klocków w stos (6 możliwości dla pierwszego klocka, 5 dla drugiego i tak dalej: 6×5×4×3×2×1 = 720).

Przycisk „Utwórz” tworzy nowe, losowe łamigłówki z jednym rozwiązaniem.</translation>
    </message>
    <message>
        <source>Time: %1 ms</source>
        <extracomment>Line of the test build&apos;s Solve listing: how long the solve took; %1 is the time in milliseconds with two decimals, written as the language writes numbers. Box of 337 px, Arial 11 px.</extracomment>
        <translation>Czas: %1 ms</translation>
    </message>
    <message>
        <source>You solved it!<byte value="xd"/>Congratulations!</source>
        <extracomment>Message box shown when the entered stack solves the puzzle; the carriage return starts its second line. The box sizes itself to the text.</extracomment>
        <translation>Łamigłówka rozwiązana!<byte value="xd"/>Gratulacje!</translation>
    </message>
    <message>
        <source>Solution #%1=%2</source>
        <extracomment>Line of the Solve listing, one per solution: %1 is its number, %2 its six letters (BDAFEC). Box of 337 px, Arial 11 px.</extracomment>
        <translation>Rozwiązanie nr %1=%2</translation>
    </message>
    <message>
        <source>solution %1: %2, %3, %4, %5, %6, %7</source>
        <extracomment>A line of the Solve listing as the screen reader reads it: %1 is the solution&apos;s number, %2 to %7 its six letters from the top, each read as a letter&apos;s name. Separate the letters by the language&apos;s comma, so that speech spells them out rather than reading them as a word; write no abbreviation.</extracomment>
        <translation>rozwiązanie %1: %2, %3, %4, %5, %6, %7</translation>
    </message>
</context>
<context>
    <name>platform::Memo</name>
    <message>
        <source>Only %1 of the %2 characters pasted were inserted: a line holds at most %3 characters.</source>
        <extracomment>Said after a paste into a text box that was cut; %1 is the characters inserted, %2 those offered, %3 the longest line.</extracomment>
        <translation>Wklejony tekst przycięto (wstawione znaki: %1 z %2): wiersz mieści najwyżej %3 znaków.</translation>
    </message>
</context>
</TS>
