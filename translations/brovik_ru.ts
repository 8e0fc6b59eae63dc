<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>A logic puzzle: find the hidden stack of six lettered blocks from the pair counts of four clue stacks. Qt&apos;s own options, such as -style and -platform, are taken as well.</source>
        <extracomment>The sentence under the usage line of --help.</extracomment>
        <translation>Логическая головоломка: найдите скрытую стопку из шести кубиков с буквами по числам пар четырёх стопок-подсказок. Принимаются и собственные параметры Qt, например -style и -platform.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>Said when the program is started with an argument; %1 is the argument.</extracomment>
        <translation>неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>The line for an unusable command line; %1 is the program, %2 what is wrong with the command line.</extracomment>
        <translation>%1: %2 Попробуйте «%1 --help».</translation>
    </message>
    <message>
        <source>The widget style, such as fusion.</source>
        <extracomment>In --help, what -style sets (Qt&apos;s names of widget styles, such as fusion, are not translated).</extracomment>
        <translation>Стиль элементов управления, например fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the window.</source>
        <extracomment>In --help, what -stylesheet reads.</extracomment>
        <translation>Таблица стилей для окна.</translation>
    </message>
    <message>
        <source>Prints how many widgets were made and how many are left at the end.</source>
        <extracomment>In --help, what -widgetcount does, a developer&apos;s aid.</extracomment>
        <translation>В конце сообщает, сколько виджетов было создано и сколько осталось.</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>%1: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <extracomment>Said when the program starts where there is no display; %1 is the program.</extracomment>
        <translation>%1: нет экрана, на котором можно показать окно (не задана ни DISPLAY, ни WAYLAND_DISPLAY); запустите программу в графическом сеансе</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (%2 cannot be opened); start it from a desktop session, or name a display that is running</source>
        <extracomment>Said when the display named in the environment or on the command line cannot be opened; %1 is the program, %2 the display&apos;s variable and value, such as DISPLAY=:1, or the option, such as -display :1.</extracomment>
        <translation>%1: нет экрана, на котором можно показать окно (не удаётся открыть %2); запустите программу в графическом сеансе или укажите работающий экран</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line; %1 is the program as it was started, followed by &quot;[options]&quot;.</extracomment>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands after the program on the usage line.</extracomment>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading of the list of options.</extracomment>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading of the list of arguments.</extracomment>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>Показывает справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>Показывает сведения о версии.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>An option the program does not know; %1 is the option without its dashes. Use the language&apos;s quotation marks.</extracomment>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>Several options the program does not know; %1 lists them, separated by &quot;, &quot;.</extracomment>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>An option given a value though it takes none, as in --version=2; %1 is the option. Use the language&apos;s quotation marks.</extracomment>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>An option that needs a value was given none; %1 is the option. Use the language&apos;s quotation marks.</extracomment>
        <translation>Нет значения после «%1».</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Activates the QML/JS debugger with a specified port. The value must be of format port:1234[,block]. &quot;block&quot; makes the application wait for a connection.</source>
        <extracomment>In --help, what -qmljsdebugger does; keep port:1234[,block] and &quot;block&quot; as they are.</extracomment>
        <translation>Включает отладчик QML/JS на указанном порту. Значение имеет вид port:1234[,block]; с «block» приложение ждёт подключения.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QPA plugin. See QGuiApplication documentation for available options for each plugin.</source>
        <extracomment>In --help, what -platform sets; QPA and QGuiApplication are Qt&apos;s names.</extracomment>
        <translation>Модуль QPA; параметры каждого модуля описаны в документации QGuiApplication.</translation>
    </message>
    <message>
        <source>Path to the platform plugins.</source>
        <extracomment>In --help, what -platformpluginpath sets.</extracomment>
        <translation>Путь к модулям платформы.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <extracomment>In --help, what -platformtheme sets.</extracomment>
        <translation>Тема платформы.</translation>
    </message>
    <message>
        <source>Additional plugins to load, can be specified multiple times.</source>
        <extracomment>In --help, what -plugin loads.</extracomment>
        <translation>Дополнительные модули для загрузки; можно указывать несколько раз.</translation>
    </message>
    <message>
        <source>Window geometry for the main window, using the X11-syntax, like 100x100+50+50.</source>
        <extracomment>In --help, what -qwindowgeometry sets; keep the example as it is.</extracomment>
        <translation>Геометрия главного окна в синтаксисе X11, например 100x100+50+50.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <extracomment>In --help, what -qwindowicon sets.</extracomment>
        <translation>Значок окон по умолчанию.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <extracomment>In --help, what -qwindowtitle sets.</extracomment>
        <translation>Заголовок первого окна.</translation>
    </message>
    <message>
        <source>Sets the application&apos;s layout direction to Qt::RightToLeft (debugging helper).</source>
        <extracomment>In --help, what -reverse does; Qt::RightToLeft is Qt&apos;s name.</extracomment>
        <translation>Задаёт приложению направление компоновки Qt::RightToLeft (помощь при отладке).</translation>
    </message>
    <message>
        <source>Restores the application from an earlier session.</source>
        <extracomment>In --help, what -session does.</extracomment>
        <translation>Восстанавливает приложение из предыдущего сеанса.</translation>
    </message>
    <message>
        <source>Display name, overrides $DISPLAY.</source>
        <extracomment>In --help, what -display sets; $DISPLAY is the variable&apos;s name.</extracomment>
        <translation>Имя экрана; важнее, чем $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name according to ICCCM 4.1.2.5.</source>
        <extracomment>In --help, what -name sets; ICCCM 4.1.2.5 names a section of the X11 standard.</extracomment>
        <translation>Имя экземпляра по ICCCM 4.1.2.5.</translation>
    </message>
    <message>
        <source>Disable mouse grabbing (useful in debuggers).</source>
        <extracomment>In --help, what -nograb does.</extracomment>
        <translation>Отключает захват мыши (полезно в отладчиках).</translation>
    </message>
    <message>
        <source>Force mouse grabbing (even when running in a debugger).</source>
        <extracomment>In --help, what -dograb does.</extracomment>
        <translation>Принудительно включает захват мыши (даже в отладчике).</translation>
    </message>
    <message>
        <source>ID of the X11 Visual to use.</source>
        <extracomment>In --help, what -visual sets.</extracomment>
        <translation>Идентификатор используемого визуала X11.</translation>
    </message>
    <message>
        <source>Alias for --qwindowgeometry.</source>
        <extracomment>In --help, what -geometry is.</extracomment>
        <translation>Другое имя --qwindowgeometry.</translation>
    </message>
    <message>
        <source>Alias for --qwindowicon.</source>
        <extracomment>In --help, what -icon is.</extracomment>
        <translation>Другое имя --qwindowicon.</translation>
    </message>
    <message>
        <source>Alias for --qwindowtitle.</source>
        <extracomment>In --help, what -title is.</extracomment>
        <translation>Другое имя --qwindowtitle.</translation>
    </message>
</context>
<context>
    <name>ScaleFactor</name>
    <message>
        <source>%1: QT_SCALE_FACTOR=%2 cannot be used: the scale must be a number from %3 to %4</source>
        <extracomment>Said when QT_SCALE_FACTOR cannot be used; %1 is the program, %2 the variable&apos;s value, %3 and %4 the least and the largest factor.</extracomment>
        <translation>%1: QT_SCALE_FACTOR=%2 нельзя использовать: масштаб должен быть числом от %3 до %4</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1st from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>на первом месте сверху</translation>
    </message>
    <message>
        <source>2nd from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>на втором месте сверху</translation>
    </message>
    <message>
        <source>3rd from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>на третьем месте сверху</translation>
    </message>
    <message>
        <source>4th from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>на четвёртом месте сверху</translation>
    </message>
    <message>
        <source>5th from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>на пятом месте сверху</translation>
    </message>
    <message>
        <source>6th from the top</source>
        <extracomment>Spoken by the screen reader after a clue letter and its stack: the letter&apos;s place in its stack. Write the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.</extracomment>
        <translation>на шестом месте сверху</translation>
    </message>
    <message>
        <source>stack %1, %2</source>
        <extracomment>Spoken by the screen reader after a letter or number of the puzzle&apos;s grids: its stack (1 to 4) and, as %2, its height or which count it is.</extracomment>
        <translation>стопка %1, %2</translation>
    </message>
    <message>
        <source>Stack %1</source>
        <extracomment>Screen readers&apos; name of a column of the grids: clue stack %1 of 4, from the left.</extracomment>
        <translation>Стопка %1</translation>
    </message>
    <message>
        <source>Correct order pairs</source>
        <extracomment>Label left of a row of numbers: how many adjacent pairs of letters stand next to each other in the same order in the hidden stack; also a row&apos;s name for screen readers. One line of 107 px in Arial 13 px (about 19 letters).</extracomment>
        <translation>Пары по порядку</translation>
    </message>
    <message>
        <source>Reversed order pairs</source>
        <extracomment>Label left of a row of numbers: how many adjacent pairs of letters stand next to each other in the reversed order in the hidden stack; also a row&apos;s name for screen readers. One line of 118 px in Arial 13 px (about 20 letters).</extracomment>
        <translation>Пары наоборот</translation>
    </message>
    <message>
        <source>Row %1</source>
        <extracomment>Screen readers&apos; name of a row of the entry column: position %1 of 6, from the top.</extracomment>
        <translation>Строка %1</translation>
    </message>
    <message numerus="yes">
        <source>row %1 of %2, %n of %3 match</source>
        <extracomment>Spoken by the screen reader on the entry column&apos;s current cell after every key: the cell&apos;s row, the rows in the column, how many of the puzzle&apos;s counts (%3 of them) the guess meets. It must be heard within 3 seconds: keep it as short.</extracomment>
        <translation>
            <numerusform>строка %1 из %2, %n из %3 совпадает</numerusform>
            <numerusform>строка %1 из %2, %n из %3 совпадают</numerusform>
            <numerusform>строка %1 из %2, %n из %3 совпадают</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <extracomment>Spoken by the screen reader on an entry cell before the guess was first checked: the cell&apos;s row and the rows in the column.</extracomment>
        <translation>строка %1 из %2</translation>
    </message>
    <message>
        <source>Solutions: none</source>
        <extracomment>What screen readers read on the Solve button when it found no solution.</extracomment>
        <translation>Решения: нет</translation>
    </message>
    <message>
        <source>Solutions: %1</source>
        <extracomment>What screen readers read on the Solve button after a Solve: %1 is the Solve listing&apos;s lines as they are read out, joined by &quot;; &quot;.</extracomment>
        <translation>Решения: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Name of the help text box for screen readers.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Puzzle Stacks</source>
        <comment>accessible name</comment>
        <extracomment>Name of the grid of the four clue stacks for screen readers.</extracomment>
        <translation>Стопки-подсказки</translation>
    </message>
    <message>
        <source>Solution Stack</source>
        <comment>accessible name</comment>
        <extracomment>Name of the entry column for screen readers.</extracomment>
        <translation>Стопка решения</translation>
    </message>
    <message>
        <source>Eneter your solution stack letters here </source>
        <extracomment>Tooltip over the entry column, where the player types the letters A to F of a solution from top to bottom; screen readers read it as the column&apos;s description. Sized to its text.</extracomment>
        <translation>Введите сюда буквы стопки решения</translation>
    </message>
    <message>
        <source>Puzzle counts: Correct order pairs, Reversed order pairs</source>
        <extracomment>Name for screen readers of the grid of the puzzle&apos;s target counts; its two rows are the labels &quot;Correct order pairs&quot; and &quot;Reversed order pairs&quot;.</extracomment>
        <translation>Заданные числа: пары по порядку, пары наоборот</translation>
    </message>
    <message>
        <source>User Guess Results</source>
        <extracomment>Title of the box with the tallies of the player&apos;s entered solution, one line of 257 px in Arial 11 px.</extracomment>
        <translation>Результат вашей попытки</translation>
    </message>
    <message>
        <source>User Guess Results: Correct order pairs, Reversed order pairs</source>
        <extracomment>Name for screen readers of the grid of the player&apos;s tallies; the box&apos;s title and the labels of its two rows.</extracomment>
        <translation>Результат вашей попытки: пары по порядку, пары наоборот</translation>
    </message>
    <message>
        <source>Puzzle Stacks</source>
        <extracomment>Label above the four clue stacks, one line of 68 px in Arial 11 px (about 13 letters).</extracomment>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Solution Stack</source>
        <extracomment>Label above the column where the player enters a solution, one line of 68 px in Arial 11 px (about 13 letters).</extracomment>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Solve</source>
        <extracomment>Button that lists every solution of the puzzle on show; 75 by 25 px, Arial 13 px (about 10 letters).</extracomment>
        <translation>Решить</translation>
    </message>
    <message>
        <source>Create</source>
        <extracomment>Button that makes a new random puzzle; 75 by 25 px, Arial 13 px (about 10 letters).</extracomment>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Solutions</source>
        <extracomment>Name for screen readers of the box where Solve lists the solutions.</extracomment>
        <translation>Решения</translation>
    </message>
    <message>
        <source>Brovik, a puzzle of the Brovik project: %1</source>
        <extracomment>The footer&apos;s credit line, a link to the maker&apos;s web page; %1 is the web address. One line across the window (870 px) in Arial 13 px bold.</extracomment>
        <translation>Brovik, головоломка проекта Brovik: %1</translation>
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
        <translation>«Стопки кубиков» справа сложены не наугад, как в детской игре: это подсказки к последней, пока пустой стопке с самого края справа. Как и в остальных, в ней 6 кубиков, и на каждом своя из шести букв. Ваша задача — найти порядок кубиков в этой последней стопке.

Числа под стопками говорят о двух вещах:
    (а) сколько пар соседних кубиков этого столбца
         стоят рядом в том же порядке и в последней
         стопке;
    (б) сколько пар соседних кубиков стоят там
         рядом, но в обратном порядке.

Чтобы решить головоломку самостоятельно, вводите буквы от A до F в столбец решения: текущие числа «Пары по порядку» и «Пары наоборот» появятся в рамке «Результат вашей попытки».

Кнопка «Решить» решает головоломку, перебирая все 720 способов сложить 6 кубиков в стопку (6 вариантов для первого кубика, 5 для второго и так далее: 6×5×4×3×2×1 = 720).

Кнопка «Создать» создаёт новые случайные головоломки с единственным решением.</translation>
    </message>
    <message>
        <source>Time: %1 ms</source>
        <extracomment>Line of the test build&apos;s Solve listing: how long the solve took; %1 is the time in milliseconds with two decimals, written as the language writes numbers. Box of 337 px, Arial 11 px.</extracomment>
        <translation>Время: %1 мс</translation>
    </message>
    <message>
        <source>You solved it!<byte value="xd"/>Congratulations!</source>
        <extracomment>Message box shown when the entered stack solves the puzzle; the carriage return starts its second line. The box sizes itself to the text.</extracomment>
        <translation>Головоломка решена!<byte value="xd"/>Поздравляем!</translation>
    </message>
    <message>
        <source>Solution #%1=%2</source>
        <extracomment>Line of the Solve listing, one per solution: %1 is its number, %2 its six letters (BDAFEC). Box of 337 px, Arial 11 px.</extracomment>
        <translation>Решение № %1=%2</translation>
    </message>
    <message>
        <source>solution %1: %2, %3, %4, %5, %6, %7</source>
        <extracomment>A line of the Solve listing as the screen reader reads it: %1 is the solution&apos;s number, %2 to %7 its six letters from the top, each read as a letter&apos;s name. Separate the letters by the language&apos;s comma, so that speech spells them out rather than reading them as a word; write no abbreviation.</extracomment>
        <translation>решение %1: %2, %3, %4, %5, %6, %7</translation>
    </message>
</context>
<context>
    <name>platform::Memo</name>
    <message>
        <source>Only %1 of the %2 characters pasted were inserted: a line holds at most %3 characters.</source>
        <extracomment>Said after a paste into a text box that was cut; %1 is the characters inserted, %2 those offered, %3 the longest line.</extracomment>
        <translation>Вставленный текст обрезан (вставлено символов: %1 из %2): строка вмещает не более %3 символов.</translation>
    </message>
</context>
</TS>
