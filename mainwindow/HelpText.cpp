#include "HelpText.h"

#include <QtGlobal>

//: The help text in the box at the left, 369 by 497 px, Arial 13 px; the box wraps long lines and has no
//: scroll bar, so the whole text must fit in it: about 31 lines of up to 65 letters. Translate the meaning,
//: in paragraphs that the box wraps; break the items (a) and (b) into lines indented like these, each short
//: enough not to wrap (up to about 355 px). "Solve" and "Create" name the buttons, "User Guesses" the box
//: titled "User Guess Results", "Inorder" and "Reversed" its two rows ("Correct order pairs", "Reversed
//: order pairs"): use the translations of those.
const char HelpText[] = QT_TRANSLATE_NOOP("TForm1",
    R"(The "piles of blocks" at right aren't the random result of child's)" "\n"
    R"(play but clues to a final, at present vacant, pile on the far)" "\n"
    R"(right.   Like the rest, this final pile has 6 bricks, each with a)" "\n"
    R"(different one of the six letters.  Your job is to determine the)" "\n"
    R"(order of the blocks in the final pile)" "\n"
    R"()" "\n"
    R"(The numbers below the piles tell you two things:)" "\n"
    R"(    (a) The number of adjacent pairs of bricks in the that)" "\n"
    R"(         column also appear adjacent in the same order  in the)" "\n"
    R"(         final stack.)" "\n"
    R"(    (b) The number of adjacent pairs of bricks that make a)" "\n"
    R"(         correct pair but are in the wrong order.)" "\n"
    R"()" "\n"
    R"(If you want to try to solve it yourself, you can enter letters A)" "\n"
    R"(through F in the solution column and the current counts of )" "\n"
    R"("Inorder" and "Reversed" matches will show up in the "User )" "\n"
    R"(Guesses" box.)" "\n"
    R"()" "\n"
    R"(The "Solve" button will solve the puzzle by searching through )" "\n"
    R"(all 720 possible ways to arrange the 6 blocks in a stack (6)" "\n"
    R"(choices for the first block, 5 choices for the second, etc.  )" "\n"
    R"(6x5x4x3x2x1=720).)" "\n"
    R"()" "\n"
    R"(The "Create" button will create new random puzzles with)" "\n"
    R"(unique solutions.)" "\n"
    R"( )");
