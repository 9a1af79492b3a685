<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>No fill exists: no word of the lists fits %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>No fill was found in %1 s. The hardest slot was %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;More Time</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>&amp;Go to First</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>the program that opens documents, %1, could not be started (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>the program that opens documents, %1, was stopped by signal %2</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>the program that opens documents, %1, failed (exit status %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>&amp;Keep Them on Unchanged Squares</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>&amp;Number It the Standard Way</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Cannot open %1: %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>I/O error %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>You have modified the grid since you entered the clues. Do you still want to continue?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>You haven&apos;t entered all of the clues. Do you still want to continue?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 of %1 words has no clue</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 of %2 words have no clue</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>the circles of %n square</numerusform>
            <numerusform>the circles of %n squares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>the shading of %n square</numerusform>
            <numerusform>the shading of %n squares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>the clue list &quot;%1&quot; (%n clue)</numerusform>
            <numerusform>the clue list &quot;%1&quot; (%n clues)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>the puzzle&apos;s own numbers (of %n square)</numerusform>
            <numerusform>the puzzle&apos;s own numbers (of %n squares)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>the label of %n clue</numerusform>
            <numerusform>the labels of %n clues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>is not a crossword file Velmora reads: it is %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>an Exolve text file</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>a .cfp file (CrossFire&apos;s own format)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>an XML file that is not a crossword</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>1 more file</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>%1 more files</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>a zip archive holding %1, and no .jpz puzzle</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>an acrostic</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>a coded crossword (its squares hold numbers to decode)</translation>
    </message>
    <message>
        <source>a sudoku</source>
        <translation>a sudoku</translation>
    </message>
    <message>
        <source>a kakuro</source>
        <translation>a kakuro</translation>
    </message>
    <message>
        <source>a word search</source>
        <translation>a word search</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>a fill-in puzzle</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>an arrowword</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>a puzzle of the kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>you may not change that file</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Choose another name, or a folder of your own.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>you may not write in that folder</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Choose a folder of your own, such as your Documents folder.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>that disk can only be read</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Choose a folder on another disk.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Make room on it, or choose another disk.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>you have used all the room you may use on that disk</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>the file would be larger than this computer lets you write</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Choose another disk.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>that folder does not exist</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Choose another folder.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>a file stands where a folder of its path should be</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>a folder of that name is in the way</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Choose another name.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Choose a shorter name.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>the disk reported a fault</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Check the disk, or choose another one.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>you may not read that file</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Ask its owner to share it with you, or open a copy of it.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Check its name and its folder.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>that is a folder, not a puzzle file</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Choose a puzzle file in it.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Check its name.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Check the disk, or open a copy from elsewhere.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>Velmora could not save %1 in %2</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>Velmora could not write %1 in %2</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>Velmora could not open %1 in %2</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (I/O error %1: %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>Velmora writes through a link only when the link and the file it leads to are yours.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>it is a link that belongs to another user</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>it leads through %1, a link that belongs to another user</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>it is a link to %1, which belongs to another user</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>it is a link to %1, which does not exist</translation>
    </message>
</context>
<context>
    <name>GridShapeDialogs</name>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>GridStatistics</name>
    <message>
        <source>Words: %1 across, %2 down</source>
        <translation>Words: %1 across, %2 down</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, average %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>blocks: %1 (%2%)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>empty: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>unchecked: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>two-letter: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>repeated: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Words across: %1, down: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Average word length: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Blocks: %1 (%2% of the cells)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>White squares without a letter: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Unchecked squares (in one word only): %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Two-letter words: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Words that stand more than once: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>bars: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>rebus: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Bars: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Rebus squares (several letters): %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>An unexpected failure occurred</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 Across &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 Down &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n clue matches no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</numerusform>
            <numerusform>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>its dimensions are not a width and a height</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>its solution is not a list of rows</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>row %1, column %2 is a white cell in its puzzle but a block in its solution</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>its puzzle is %1 × %2, but its puzzle has %n row</numerusform>
            <numerusform>its puzzle is %1 × %2, but its puzzle has %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>its puzzle is %1 × %2, but row %3 of its puzzle has %n cell</numerusform>
            <numerusform>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>its puzzle is %1 × %2, but its solution has %n row</numerusform>
            <numerusform>its puzzle is %1 × %2, but its solution has %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>its puzzle is %1 × %2, but row %3 of its solution has %n cell</numerusform>
            <numerusform>its puzzle is %1 × %2, but row %3 of its solution has %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>its dimensions say %1 × %2, but its puzzle has %n row</numerusform>
            <numerusform>its dimensions say %1 × %2, but its puzzle has %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>its dimensions say %1 × %2, but row %3 of its puzzle has %n cell</numerusform>
            <numerusform>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>its dimensions say %1 × %2, but its solution has %n row</numerusform>
            <numerusform>its dimensions say %1 × %2, but its solution has %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>its dimensions say %1 × %2, but row %3 of its solution has %n cell</numerusform>
            <numerusform>its dimensions say %1 × %2, but row %3 of its solution has %n cells</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>its XML breaks off at line %1 (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>it is cut short</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>it holds no crossword</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>its crossword has no &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>its grid&apos;s width and height are not whole numbers above 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>its zip directory is cut short</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>the puzzle it holds is cut short</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>the puzzle it holds does not unpack to the size its directory says</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>the checksum of the puzzle it holds does not match</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 does not exist (Debian&apos;s package %2 installs it)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Well done!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>the folder %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>no file %1 in %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>other users may change %1; Velmora loads only modules that no one else can change or put in their place</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 is not a plain folder</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 is not a plain file</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>%1 cannot be read (I/O error %2: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>the module %1 is not the one this version of Velmora uses</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>Velmora could not load its %1 module (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged.</source>
        <translation>is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 may be damaged: its checksums do not match its contents. Open it anyway?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>its rebus square in row %1, column %2 has no letters in its rebus table</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>it is cut short inside its header</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>it is %1 × %2</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>it is cut short inside its solution</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>it is cut short inside its player grid</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>it is cut short inside its title</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>it is cut short inside its author</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>it is cut short inside its copyright</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>it is cut short inside its clues</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>it is cut short inside its notes</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>clue %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n white square has no letter yet.</numerusform>
            <numerusform>%n white squares have no letter yet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Type the answers into the grid first.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>The grid holds no letters, so there is no crossword to print</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>The grid holds no letters, so there is no crossword to export</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Clue</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Clues</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>The printer could not start a new page</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Crossword</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>The printer could not be started</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>The pages could not be printed</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>holds no grid: %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n clue did not match a word and was not loaded: %1</numerusform>
            <numerusform>%n clues did not match a word and were not loaded: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 Across</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 Down</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Crossword</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Clues</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Check my answers</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Cheat</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Check square</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Check word</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Check puzzle</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Autocheck</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Reveal square</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Reveal word</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Reveal puzzle</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Ink all</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Print with my letters</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Print blank</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Help and keys</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, letter {index} of {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Letter in row {row}, column {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>pencil</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>revealed</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Every cell is already filled.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>The grid is empty.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>Start this crossword over? Every letter, mark and the time will be cleared.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>Reveal every answer of this crossword?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>There is no letter to check there yet.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Every letter checked is right.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Wrong letters marked: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Squares revealed: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Pencil letters written in ink: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Solved in {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A to Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Types the letter and moves on along the word.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Move to the next square that way.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Go to the next or the previous word; past the last, out to the buttons.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Switches between across and down, as a second click or tap on the square does.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Empties the square, or the one before when it is empty, and moves back.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Empties the square and stays.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Go to the first or the last square of the word.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Check the square, the word.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Checks the puzzle.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Reveal the square, the word, the puzzle.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Rotational (Half Turn)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>&amp;Quarter Turn</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>&amp;Left–Right Mirror</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>&amp;Diagonal</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>&amp;Top–Bottom Mirror</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>it is larger than %1 MiB, far larger than the options Velmora writes</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>it is not valid JSON (line %1: %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>it holds a JSON array ([…]), not the object ({…}) of options</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>it holds no JSON object ({…}) of options</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>Velmora could not read its options file %1: %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>Velmora could not add %1 to %2: %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>Velmora could not add %1 to %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>it holds no American word lists</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>it holds no British word lists</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>it holds no Canadian word lists</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>it holds no Australian word lists</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>it holds no %1 word lists</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 does not exist (Debian&apos;s package scowl installs it)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>“%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>“%1” holds no words.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>“%1”: %n line skipped (a character other than a letter, or a score that is not 0 to 100).</numerusform>
            <numerusform>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Some word lists could not be used in full:</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>The suggestions and Autofill use the words that were read.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>it has no grid section</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>the rows of its grid are not all %1 squares wide</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 bar</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 bars</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillCommand</name>
    <message>
        <source>no better fill exists</source>
        <translation>no better fill exists</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>no better fill turned up in many tries</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>the fill you chose</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>the best found within the time</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>The grid changed while Autofill ran: the fill was left out.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Fill Again</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Autofill</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1: lowest score %2, mean %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Filled again</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>No fill exists.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>No fill was found within the time.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Every white square there has a letter: there is nothing to fill.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Autofill cancelled: the grid is as it was.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>Autofill is running: the grid takes no keys until it ends.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Fill Again</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Autofill</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Filling those squares again…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Filling the grid…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>No fill found yet.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>&amp;Use This Fill</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Stop now and place the best fill found so far</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Stop and leave the grid as it was</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Best fill so far: lowest score %1, mean %2 (%3 entries)</translation>
    </message>
</context>
<context>
    <name>velmora::ClueListModel</name>
    <message>
        <source>%1 Across</source>
        <translation>%1 Across</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 Down</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a word&apos;s number and direction, then its letters</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See %1</source>
        <extracomment>a word whose clue is another word&apos;s linked clue: &quot;See 8 Across&quot;</extracomment>
        <translation>See %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Current clue</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Clues</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Clues</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Type the clue for this word, then press Enter</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Across clues</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Down clues</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>No word</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitions</translation>
    </message>
</context>
<context>
    <name>velmora::ExportCommand</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Web pages (*.htm)</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Export to Web</translation>
    </message>
    <message>
        <source>Velmora has created the following files:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
These files should be placed in the same directory/folder. The first file is the root file. If this is loaded into a browser, the crossword should appear. Would you like to view the crossword now?</source>
        <extracomment>%1 the root file, %2 the puzzle page, %3 the welcome page, each indented by five spaces</extracomment>
        <translation>Velmora has created the following files:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
These files should be placed in the same directory/folder. The first file is the root file. If this is loaded into a browser, the crossword should appear. Would you like to view the crossword now?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Fill: lowest %1, mean %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>No entry scores under %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1: %2 (in no list)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>A .jpz file</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>An .xd file</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Crossword Compiler puzzles (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>xd crosswords (*.xd)</translation>
    </message>
    <message>
        <source>Export as .jpz</source>
        <translation>Export as .jpz</translation>
    </message>
    <message>
        <source>Export as .xd</source>
        <translation>Export as .xd</translation>
    </message>
</context>
<context>
    <name>velmora::GridCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>A block on the current square, and on its partners under the symmetry</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Bar on the &amp;Right</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Bar Belo&amp;w</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>&amp;Rebus Entry…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>&amp;Diagramless</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>&amp;Number the Standard Way</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>This puzzle has its own numbers.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Grid Size</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Columns × rows:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>The cells are kept where they still fit.</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Language of the windows:</source>
        <translation>&amp;Language of the windows:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>The system&apos;s (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>Velmora shows its windows in the language chosen here from its next start.</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Language…</translation>
    </message>
</context>
<context>
    <name>velmora::NewPuzzleDialog</name>
    <message>
        <source>New Puzzle</source>
        <translation>New Puzzle</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Other size</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Columns × rows:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>&amp;Free-form: letters typed into an empty grid</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>&amp;Blocks and white squares</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>S&amp;ymmetry:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>Starter &amp;pattern:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Picture of the grid</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Empty grid</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Pattern %1: %2 blocks, %3 words</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>Puzzle &amp;language:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>Ba&amp;rs (cryptic)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>Ne&amp;xt Pane</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>Pre&amp;vious Pane</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Print Options</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>A&amp;4 (210 × 297 mm)</source>
        <translation>A&amp;4 (210 × 297 mm)</translation>
    </message>
    <message>
        <source>&amp;Letter (8.5 × 11 in)</source>
        <translation>&amp;Letter (8.5 × 11 in)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>The puzzle &amp;and its answer key</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>The &amp;puzzle only</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>The answer &amp;key only</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Name and date line</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Across Lite puzzles (*.puz)</translation>
    </message>
    <message>
        <source>Export as .puz</source>
        <translation>Export as .puz</translation>
    </message>
</context>
<context>
    <name>velmora::PuzzleFiles</name>
    <message>
        <source>Crossword puzzles (*.ipuz)</source>
        <translation>Crossword puzzles (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>Save changes to the puzzle?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>Save changes to %1 as a new .ipuz file?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Save Puzzle As</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Open Puzzle</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 as %2 (row %3, column %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</translation>
    </message>
</context>
<context>
    <name>velmora::SinglePageCommand</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Web page (*.html)</translation>
    </message>
    <message>
        <source>Export Single Web Page</source>
        <translation>Export Single Web Page</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Solver Messages</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>Show or hide the messages the solver&apos;s pages show</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Letters of the square</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionModel</name>
    <message>
        <source>%1 (excluded)</source>
        <translation>%1 (excluded)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>It leaves a crossing slot that no word fits</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Leaves</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Placed, it leaves %n word to its tightest crossing slot</numerusform>
            <numerusform>Placed, it leaves %n words to its tightest crossing slot</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filter: letters the word contains</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>&amp;Hide dead ends</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>Hide the words that would leave a crossing slot with no word at all</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>No word runs through the current square.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>&amp;Place in %1</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Never Here</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>Autofill keeps %1 out of %2 from now on in this run</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Add Clues</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmCrossword</name>
    <message>
        <source>Velmora[*]</source>
        <translation>Velmora[*]</translation>
    </message>
    <message>
        <source>Velmora Crossword Maker</source>
        <translation>Velmora Crossword Maker</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Welcome message:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>&quot;Incorrect&quot; message:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>&quot;Correct&quot; message:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Add Clues</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Export to Web</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>&amp;Move On After a Letter</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>Si&amp;ze…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>S&amp;ymmetry</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Circle</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>S&amp;hade</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;New…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>Propert&amp;ies…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>Add C&amp;lues</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Export to &amp;Web…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Export as .p&amp;uz…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Export Single Web Pa&amp;ge…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Print Pre&amp;view…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Export P&amp;DF…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>Informa&amp;tion</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>%1[*] - Velmora</source>
        <translation>%1[*] - Velmora</translation>
    </message>
    <message>
        <source>Export as .&amp;jpz…</source>
        <translation>Export as .&amp;jpz…</translation>
    </message>
    <message>
        <source>Export as .&amp;xd…</source>
        <translation>Export as .&amp;xd…</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmInfo</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Information on Velmora:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Version %1, built %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Author:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Copyright:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>&amp;Welcome message:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>&quot;&amp;Incorrect&quot; message:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>&quot;C&amp;orrect&quot; message:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>A message left empty is the main window&apos;s.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>c&amp;heck squares and words</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>&amp;reveal</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>use a&amp;utocheck</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>ch&amp;eat</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>see the ti&amp;mer</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Solvers may:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>On the single web page, where &quot;Check my answers&quot; always stays.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Language:</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmSplash</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::WordListsDialog</name>
    <message>
        <source>Word Lists</source>
        <translation>Word Lists</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Lists, in order: the first list that has a word gives its score</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Add…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>Add S&amp;COWL</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>Add Lan&amp;guage List</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 is not installed)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>SCOWL&apos;s &amp;English:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>&amp;Minimum score:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>&amp;Never suggest
(a word a line):</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>Allo&amp;w all the same
(a word a line):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>How long Autofill looks for a better fill before it stops with the best it found</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>Autofill &amp;time:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — cannot be read: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Word lists (*.txt *.dict *.lst);;All files (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Add Word List</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln word</numerusform>
            <numerusform>%Ln words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln line skipped</numerusform>
            <numerusform>, %Ln lines skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln entry passed over (a character outside A to Z left)</numerusform>
            <numerusform>, %Ln entries passed over (a character outside A to Z left)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>&amp;Autofill</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>Fill A&amp;gain</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>Fill the squares of the last Autofill again, with other words where the grid allows</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>Add &amp;Word to My List</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>Word &amp;Lists…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Suggestions</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>Autofill keeps %1 out of %2 for the rest of this run.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>Autofill fills the white squares of a grid with blocks.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>The word lists are still being read: try again in a moment.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Every white square there has a letter: there is nothing to fill.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 is in your list now (%2).</translation>
    </message>
</context>
</TS>
