<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>Er bestaat geen vulling: het enige woord uit de lijsten dat in %1 (%2) past, leidt niet tot een vulling.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>Er bestaat geen vulling: geen van de %1 woorden uit de lijsten die in %2 (%3) passen, leidt tot een vulling.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>Er bestaat geen vulling: geen woord uit de lijsten past in %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>In %1 s is geen vulling gevonden. Het moeilijkste vak was %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Meer tijd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>Naar de &amp;eerste</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>het programma dat documenten opent, %1, kon niet worden gestart (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>het programma dat documenten opent, %1, is gestopt door signaal %2</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>het programma dat documenten opent, %1, is mislukt (afsluitstatus %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>&amp;Behouden op ongewijzigde vakjes</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>Standaard &amp;nummeren</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Kan %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>I/O-fout %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>U hebt het raster gewijzigd sinds u de omschrijvingen hebt ingevoerd. Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>U hebt nog niet alle omschrijvingen ingevoerd. Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>Deze puzzel is zonder diagram: de drie webpagina’s zouden de oplosser de zwarte vakjes tonen. Exporteer hem in plaats daarvan met Bestand &gt; Exporteren als losse webpagina…, waar elk vakje een hokje is en de oplosser de zwarte vakjes zelf vindt.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 van %1 woorden heeft geen omschrijving</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 van %2 woorden hebben geen omschrijving</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>de cirkels van %n vakje</numerusform>
            <numerusform>de cirkels van %n vakjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>de arcering van %n vakje</numerusform>
            <numerusform>de arcering van %n vakjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>de omschrijvingenlijst ‘%1’ (%n omschrijving)</numerusform>
            <numerusform>de omschrijvingenlijst ‘%1’ (%n omschrijvingen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 kan niet alles bevatten wat deze puzzel heeft: %2 valt weg. Toch exporteren?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>de eigen nummers van de puzzel (van %n vakje)</numerusform>
            <numerusform>de eigen nummers van de puzzel (van %n vakjes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>het label van %n omschrijving</numerusform>
            <numerusform>de labels van %n omschrijvingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>is geen kruiswoordbestand dat Velmora leest: het is %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>Velmora leest .ipuz-, Across Lite-.puz-, .jpz- (Crossword Compiler) en .xd-bestanden.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>een Exolve-tekstbestand</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>een .cfp-bestand (CrossFires eigen formaat)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>een XML-bestand dat geen kruiswoordpuzzel is</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>een XML-bestand dat geen kruiswoordpuzzel is die Velmora leest (het buitenste element is &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>1 ander bestand</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>%1 andere bestanden</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>een zip-archief met %1 en geen .jpz-puzzel</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>een acrostichon</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>een codekruiswoordpuzzel (de vakjes bevatten getallen om te ontcijferen)</translation>
    </message>
    <message>
        <source>a sudoku</source>
        <translation>een sudoku</translation>
    </message>
    <message>
        <source>a kakuro</source>
        <translation>een kakuro</translation>
    </message>
    <message>
        <source>a word search</source>
        <translation>een woordzoeker</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>een invulpuzzel</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>een Zweedse puzzel</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>een puzzel van de soort ‘%1’</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>is een puzzel van een andere soort dan een kruiswoordpuzzel: %1. Velmora opent alleen kruiswoordpuzzels.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>u mag dat bestand niet wijzigen</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Kies een andere naam of een eigen map.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>u mag niet in die map schrijven</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Kies een eigen map, zoals uw map Documenten.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>die schijf kan alleen gelezen worden</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Kies een map op een andere schijf.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Maak er ruimte vrij of kies een andere schijf.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>u hebt alle ruimte gebruikt die u op die schijf mag gebruiken</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>het bestand zou groter zijn dan deze computer u laat schrijven</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Kies een andere schijf.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>die map bestaat niet</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Kies een andere map.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>er staat een bestand waar een map van het pad hoort te staan</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>er staat een map met die naam in de weg</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Kies een andere naam.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Kies een kortere naam.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>de schijf meldde een fout</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Controleer de schijf of kies een andere.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>u mag dat bestand niet lezen</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Vraag de eigenaar het met u te delen, of open er een kopie van.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Controleer de naam en de map.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>dat is een map, geen puzzelbestand</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Kies er een puzzelbestand in.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Controleer de naam.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Controleer de schijf of open een kopie van elders.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>Velmora kon %1 niet opslaan in %2</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>Velmora kon %1 niet schrijven in %2</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>Velmora kon %1 in %2 niet openen</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (I/O-fout %1: %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>Velmora schrijft alleen via een koppeling als de koppeling en het bestand waarnaar ze leidt van u zijn.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>het is een koppeling van een andere gebruiker</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>het loopt via %1, een koppeling van een andere gebruiker</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>het is een koppeling naar %1, dat van een andere gebruiker is</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>het is een koppeling naar %1, dat niet bestaat</translation>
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
        <translation>Woorden: %1 horizontaal, %2 verticaal</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, gemiddeld %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>zwarte vakjes: %1 (%2%)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>leeg: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>ongekruist: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>tweeletterig: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>herhaald: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Woorden horizontaal: %1, verticaal: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Gemiddelde woordlengte: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Zwarte vakjes: %1 (%2% van de vakjes)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>Witte vakjes zonder letter: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Ongekruiste vakjes (in maar één woord): %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Woorden van twee letters: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Woorden die vaker dan eens voorkomen: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>balken: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>rebus: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Balken: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Rebusvakjes (meerdere letters): %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>Er is een onverwachte fout opgetreden</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 horizontaal „%2”</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 verticaal „%2”</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n omschrijving past bij geen woord van het rooster: %1. Opslaan bewaart haar ongewijzigd in het bestand; de omschrijvingseditor en de exports laten haar weg.</numerusform>
            <numerusform>%n omschrijvingen passen bij geen woord van het rooster: %1. Opslaan bewaart ze ongewijzigd in het bestand; de omschrijvingseditor en de exports laten ze weg.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>is een ipuz-bestand van een ander soort puzzel, geen kruiswoordpuzzel; Velmora opent alleen kruiswoordpuzzels.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>de afmetingen zijn geen breedte en hoogte</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>de oplossing is geen lijst van rijen</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>rij %1, kolom %2 is een wit vakje in de puzzel maar een zwart vakje in de oplossing</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>de puzzel is %1 × %2, maar de puzzel heeft %n rij</numerusform>
            <numerusform>de puzzel is %1 × %2, maar de puzzel heeft %n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>de puzzel is %1 × %2, maar rij %3 van de puzzel is geen lijst van vakjes</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>de puzzel is %1 × %2, maar rij %3 van de puzzel heeft %n vakje</numerusform>
            <numerusform>de puzzel is %1 × %2, maar rij %3 van de puzzel heeft %n vakjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>de puzzel is %1 × %2, maar de oplossing heeft %n rij</numerusform>
            <numerusform>de puzzel is %1 × %2, maar de oplossing heeft %n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>de puzzel is %1 × %2, maar rij %3 van de oplossing is geen lijst van vakjes</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>de puzzel is %1 × %2, maar rij %3 van de oplossing heeft %n vakje</numerusform>
            <numerusform>de puzzel is %1 × %2, maar rij %3 van de oplossing heeft %n vakjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>de afmetingen zeggen %1 × %2, maar de puzzel heeft %n rij</numerusform>
            <numerusform>de afmetingen zeggen %1 × %2, maar de puzzel heeft %n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>de afmetingen zeggen %1 × %2, maar rij %3 van de puzzel is geen lijst van vakjes</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>de afmetingen zeggen %1 × %2, maar rij %3 van de puzzel heeft %n vakje</numerusform>
            <numerusform>de afmetingen zeggen %1 × %2, maar rij %3 van de puzzel heeft %n vakjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>de afmetingen zeggen %1 × %2, maar de oplossing heeft %n rij</numerusform>
            <numerusform>de afmetingen zeggen %1 × %2, maar de oplossing heeft %n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>de afmetingen zeggen %1 × %2, maar rij %3 van de oplossing is geen lijst van vakjes</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>de afmetingen zeggen %1 × %2, maar rij %3 van de oplossing heeft %n vakje</numerusform>
            <numerusform>de afmetingen zeggen %1 × %2, maar rij %3 van de oplossing heeft %n vakjes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>bevat omschrijvingen in zijn vakjes (rij %1, kolom %2), zoals een Zweedse puzzel; de rasters van Velmora bevatten alleen letters en zwarte vakjes.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>de XML breekt af op regel %1 (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>het is afgebroken</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>het bevat geen kruiswoordpuzzel</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>de kruiswoordpuzzel heeft geen &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>breedte en hoogte van het raster zijn geen gehele getallen boven 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>de zip-inhoudsopgave is afgebroken</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>is een zip-archief verdeeld over meerdere schijven, dat Velmora niet leest. Pak het uit en open het .jpz-bestand erin.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>is een zip-archief van het grote soort (ZIP64), dat Velmora niet leest; geen kruiswoordpuzzel heeft er een nodig. Pak het uit en open het .jpz-bestand erin.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>de puzzel erin is afgebroken</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>de puzzel erin pakt niet uit tot de grootte die de inhoudsopgave noemt</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>is een zip-archief met %1 puzzels (%2); Velmora opent één puzzel tegelijk. Pak het uit en open ze een voor een.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>is een zip-archief waarvan de puzzel %1 met een wachtwoord is vergrendeld, dat Velmora niet kan ontgrendelen. Pak het uit met het wachtwoord en open het .jpz-bestand erin.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>is een zip-archief dat zijn puzzel %1 inpakt op een manier die Velmora niet leest (methode %2). Pak het uit en open het .jpz-bestand erin.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>is een zip-archief waarvan de puzzel uitpakt tot meer dan %1 MiB, veel groter dan welke kruiswoordpuzzel ook.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>de controlesom van de puzzel erin klopt niet</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 bestaat niet (Debians pakket %2 installeert het)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>Welkom! Klik op een vakje om letters in de kruiswoordpuzzel in te vullen en druk dan op de knop ‘Mijn antwoorden controleren’ om te zien of je het goed hebt. Kom je niet verder, druk dan op de knop ‘Hint’ voor een gratis letter.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>Helaas! Er zitten nog fouten in. De foute letters zijn gewist. Probeer het nog eens!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Goed gedaan!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>de map %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>geen bestand %1 in %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 is van een andere gebruiker, %2; Velmora laadt alleen modules die van u of van root zijn, in mappen die van u of van root zijn</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>andere gebruikers mogen %1 wijzigen; Velmora laadt alleen modules die niemand anders kan wijzigen of vervangen</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 is geen gewone map</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>%1 kan niet worden gelezen (I/O-fout %2: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>de module %1 is niet die welke deze versie van Velmora gebruikt</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>Velmora kon zijn module %1 niet laden (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>Velmora kon de puzzel niet afdrukken op de printer ‘%1’. Controleer of die aanstaat, aangesloten is en papier heeft, en druk dan opnieuw af.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged.</source>
        <translation>is versleuteld, en geen van de 10 000 sleutels van vier cijfers ontsleutelt het; het is misschien beschadigd.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 is misschien beschadigd: de controlesommen passen niet bij de inhoud. Toch openen?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 was versleuteld: Velmora vond de sleutel van vier cijfers, %2, en ontsleutelde de oplossing. Exports ervan zijn niet versleuteld.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>het rebusvakje in rij %1, kolom %2 heeft geen letters in de rebustabel</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>het breekt af midden in de koptekst</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>het is %1 × %2</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>het breekt af midden in de oplossing</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>het breekt af midden in het spelersrooster</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>het breekt af midden in de titel</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>het breekt af midden in de auteur</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>het breekt af midden in het copyright</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>het breekt af midden in de omschrijvingen</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>het breekt af midden in de notities</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>omschrijving %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>Deze tekens kunnen niet in een .puz-bestand worden opgeslagen en worden geschreven als „?”: %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n wit vakje heeft nog geen letter.</numerusform>
            <numerusform>%n witte vakjes hebben nog geen letter.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Typ eerst de antwoorden in het raster.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>Het raster bevat geen letters, dus er is geen kruiswoordpuzzel om af te drukken</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>Het raster bevat geen letters, dus er is geen kruiswoordpuzzel om te exporteren</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>typen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>zwart vakje</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>symmetrie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>grootte</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>cirkel</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>arcering</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>eigenschappen</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>omschrijving</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>omschrijvingen</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>De printer kon geen nieuwe pagina beginnen</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Kruiswoordpuzzel</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>De printer kon niet worden gestart</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (vervolg)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Oplossingen</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>De pagina’s konden niet worden afgedrukt</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>is geen kruiswoordbestand dat Velmora leest: het is geen .ipuz- (JSON), Across Lite-.puz-, .jpz- (Crossword Compiler) of .xd-bestand.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>is een puzzel van %1 × %2; de roosters van Velmora zijn hoogstens %3 × %3.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>is geen kruiswoordbestand dat Velmora leest: het is groter dan %1 MiB, veel groter dan welke kruiswoordpuzzel ook.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>bevat „%1” in rij %2, kolom %3; de roosters van Velmora bevatten alleen de letters A tot en met Z.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>bevat geen rooster: %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>is beschadigd: %1. Open een kopie die is opgeslagen voordat het beschadigd raakte, of vraag de maker opnieuw om het bestand.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n omschrijving paste bij geen woord en is niet geladen: %1</numerusform>
            <numerusform>%n omschrijvingen pasten bij geen woord en zijn niet geladen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 horizontaal</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 verticaal</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Kruiswoordpuzzel</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Omschrijvingen</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Mijn antwoorden controleren</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Onthullen</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Vakje controleren</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Woord controleren</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Puzzel controleren</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Automatisch controleren</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Vakje onthullen</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Woord onthullen</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Puzzel onthullen</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Potlood</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Alles in inkt</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Afdrukken met mijn letters</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Leeg afdrukken</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Hulp en toetsen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Je letters, markeringen en tijd blijven in deze browser bewaard, alleen op dit apparaat, tot je op ‘Opnieuw beginnen’ drukt.</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, letter {index} van {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Letter in rij {row}, kolom {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>potlood</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>onthuld</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Elk vakje is al gevuld.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>Het raster is leeg.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>Deze puzzel opnieuw beginnen? Alle letters, markeringen en de tijd worden gewist.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>Alle antwoorden van deze puzzel onthullen?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>Daar is nog geen letter om te controleren.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Elke gecontroleerde letter is goed.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Foute letters gemarkeerd: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Onthulde vakjes: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Potloodletters in inkt gezet: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Opgelost in {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A tot Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Typt de letter en gaat verder in het woord.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Gaan naar het volgende vakje die kant op.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Gaan naar het volgende of vorige woord; na het laatste naar de knoppen.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Gaat naar het volgende woord (‘Volgende’ op een telefoontoetsenbord).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Wisselt tussen horizontaal en verticaal, zoals een tweede klik of tik op het vakje.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Maakt het vakje leeg, of het vorige als het leeg is, en gaat terug.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Maakt het vakje leeg en blijft staan.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Gaan naar het eerste of het laatste vakje van het woord.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Controleren het vakje, het woord.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Controleert de puzzel.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Onthullen het vakje, het woord, de puzzel.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Zet het potlood aan of uit. Potloodletters zijn lichter: typ er een opnieuw met het potlood uit, of druk op ‘Alles in inkt’, om hem in inkt te schrijven.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Geen</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Draaisymmetrie (halve slag)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>&amp;Kwartslag</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>Spiegeling &amp;links–rechts</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>D&amp;iagonaal</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>Spiegeling &amp;boven–onder</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>het is groter dan %1 MiB, veel groter dan de opties die Velmora schrijft</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>het is geen geldige JSON (regel %1: %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>het bevat een JSON-array ([…]), niet het object ({…}) met opties</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>het bevat geen JSON-object ({…}) met opties</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>Velmora kon zijn optiebestand %1 niet lezen: %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>Het wordt bewaard als %1, en Velmora gaat verder met zijn standaardopties: de woordenlijsten, de woorden die nooit worden voorgesteld en de andere keuzes in dat bestand worden niet gebruikt. Herstel het en zet het terug in plaats van %2 om ze weer te gebruiken.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>Het kon niet opzij worden gezet (%1), dus laat Velmora het zoals het is, gaat verder met zijn standaardopties en bewaart de opties die u wijzigt alleen voor deze sessie.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>Velmora heeft uw opties niet opgeslagen in %1: ze zouden meer innemen dan de %2 MiB die een optiebestand mag bevatten. Uw keuzes gelden tot Velmora wordt afgesloten.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>Velmora heeft uw opties niet opgeslagen in %1: %2. %3 Uw keuzes gelden tot Velmora wordt afgesloten.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>het lijkt UTF-16 zonder bytevolgordemarkering te zijn: sla het op als UTF-8, of als UTF-16 met bytevolgordemarkering</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>het bestand is groter dan %1 MB</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>Velmora kon %1 niet toevoegen aan %2: %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>Velmora kon %1 niet toevoegen aan %2: het eindigt midden in een teken (het is UTF-16, twee bytes per teken).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>Velmora kon %1 niet toevoegen aan %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>de map bevat geen Amerikaanse woordenlijsten</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>de map bevat geen Britse woordenlijsten</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>de map bevat geen Canadese woordenlijsten</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>de map bevat geen Australische woordenlijsten</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>de map bevat geen woordenlijsten voor %1</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 bestaat niet (Debians pakket scowl installeert het)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>‘%1’ bevat geen woorden.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>‘%1’: %n regel overgeslagen (een teken dat geen letter is, of een score buiten 0 tot 100).</numerusform>
            <numerusform>‘%1’: %n regels overgeslagen (een teken dat geen letter is, of een score buiten 0 tot 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Sommige woordenlijsten konden niet volledig worden gebruikt:</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>De suggesties en Automatisch vullen gebruiken de woorden die zijn gelezen.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>het heeft geen rastergedeelte</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>de rijen van het raster zijn niet allemaal %1 vakjes breed</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>Een .xd-bestand kan de balken tussen vakjes niet bevatten, en deze puzzel heeft er %1, dus er is niets geëxporteerd. Sla hem op als .ipuz- of .jpz-bestand, die ze bewaren.</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 balk</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillCommand</name>
    <message>
        <source>no better fill exists</source>
        <translation>een betere vulling bestaat niet</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>in veel pogingen kwam geen betere vulling naar voren</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>de vulling die u koos</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>de beste die binnen de tijd is gevonden</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>Het raster is gewijzigd terwijl Automatisch vullen liep: de vulling is weggelaten.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Opnieuw vullen</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Automatisch vullen</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1: laagste score %2, gemiddeld %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Opnieuw gevuld</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gevuld</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>Er bestaat geen vulling.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>Binnen de tijd is geen vulling gevonden.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Elk wit vakje daar heeft een letter: er is niets te vullen.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Automatisch vullen geannuleerd: het raster is zoals het was.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>Automatisch vullen is bezig: het raster neemt geen toetsen aan tot het klaar is.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Opnieuw vullen</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Automatisch vullen</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Die vakjes worden opnieuw gevuld…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Het raster wordt gevuld…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>Nog geen vulling gevonden.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>Deze vulling &amp;gebruiken</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Nu stoppen en de beste vulling tot nu toe plaatsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Stoppen en het raster laten zoals het was</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Beste vulling tot nu toe: laagste score %1, gemiddeld %2 (%3 woorden)</translation>
    </message>
</context>
<context>
    <name>velmora::ClueListModel</name>
    <message>
        <source>%1 Across</source>
        <translation>%1 horizontaal</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 verticaal</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a word&apos;s number and direction, then its letters</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See %1</source>
        <extracomment>a word whose clue is another word&apos;s linked clue: &quot;See 8 Across&quot;</extracomment>
        <translation>Zie %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Huidige omschrijving</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Omschrijvingen</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Omschrijvingen</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Typ de omschrijving voor dit woord en druk dan op Enter</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Omschrijvingen horizontaal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Omschrijvingen verticaal</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Geen woord</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Omschrijvingen</translation>
    </message>
</context>
<context>
    <name>velmora::ExportCommand</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Webpagina’s (*.htm)</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Exporteren naar het web</translation>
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
        <translation>Velmora heeft de volgende bestanden gemaakt:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
Deze bestanden moeten in dezelfde map staan. Het eerste bestand is het hoofdbestand. Als dat in een browser wordt geladen, zou de kruiswoordpuzzel moeten verschijnen. Wilt u de kruiswoordpuzzel nu bekijken?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>Velmora kon zijn voorbeeld van de kruiswoordpuzzel op deze computer niet starten (%1), dus de browser opent het hoofdbestand van de schijf.<byte value="xd"/>
<byte value="xd"/>
Daar wist ‘Check my answers’ de foute letters maar toont geen bericht: het bericht verschijnt alleen als de pagina’s via HTTP worden geserveerd, zoals door een webserver.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>Kan de browser niet openen en het bestand niet weergeven. Start uw browser zelf en open het bestand  ‘%1’.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>Kan de browser niet openen en het bestand niet weergeven. Start uw browser zelf en open het bestand %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Vulling: laagste %1, gemiddeld %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>De scores van de %1 woorden waarvan alle vakjes een letter hebben; %2 onder %3. Klik voor de lijst.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>Geen woord scoort onder %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1: %2 (in geen lijst)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>Een .jpz-bestand</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>Een .xd-bestand</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Crossword Compiler-puzzels (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>xd-kruiswoordpuzzels (*.xd)</translation>
    </message>
    <message>
        <source>Export as .jpz</source>
        <translation>Exporteren als .jpz</translation>
    </message>
    <message>
        <source>Export as .xd</source>
        <translation>Exporteren als .xd</translation>
    </message>
</context>
<context>
    <name>velmora::GridCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Pl&amp;akken</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Zwart vakje</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>Een zwart vakje op het huidige vakje en zijn partners volgens de symmetrie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Balk &amp;rechts</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Balk &amp;onder</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>&amp;Rebusinvoer…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>Zonder &amp;diagram</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>Standaard &amp;nummeren</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>Deze puzzel heeft eigen nummers.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Rastergrootte</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Kolommen × rijen:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>De vakjes blijven staan waar ze nog passen.</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>&amp;Language of the windows:</source>
        <translation>&amp;Taal van de vensters:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>Die van het systeem (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>Velmora toont zijn vensters vanaf de volgende start in de hier gekozen taal.</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Taal…</translation>
    </message>
</context>
<context>
    <name>velmora::NewPuzzleDialog</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Andere grootte</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Kolommen × rijen:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>&amp;Vrije vorm: letters getypt in een leeg raster</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>&amp;Zwarte en witte vakjes</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>S&amp;ymmetrie:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>Start&amp;patroon:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Afbeelding van het raster</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Leeg raster</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Patroon %1: %2 zwarte vakjes, %3 woorden</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>&amp;Taal van de puzzel:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>&amp;Balken (cryptisch)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>&amp;Volgend deelvenster</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>Vo&amp;rig deelvenster</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Afdrukopties</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>A&amp;4 (210 × 297 mm)</source>
        <translation>A&amp;4 (210 × 297 mm)</translation>
    </message>
    <message>
        <source>&amp;Letter (8.5 × 11 in)</source>
        <translation>&amp;Letter (8,5 × 11 inch)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>De puzzel &amp;en de oplossing</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>Alleen de &amp;puzzel</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>Alleen de &amp;oplossing</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Regel voor naam en datum</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporteren als PDF</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Across Lite-puzzels (*.puz)</translation>
    </message>
    <message>
        <source>Export as .puz</source>
        <translation>Exporteren als .puz</translation>
    </message>
</context>
<context>
    <name>velmora::PuzzleFiles</name>
    <message>
        <source>Crossword puzzles (*.ipuz)</source>
        <translation>Kruiswoordpuzzels (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>Wijzigingen in de puzzel opslaan?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>Wijzigingen in %1 opslaan als nieuw .ipuz-bestand?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Puzzel opslaan als</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Puzzel openen</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 als %2 (rij %3, kolom %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 bevat letters met accenten, die de rasters van Velmora, van A tot Z, niet kunnen bevatten: %2. Openen met deze letters zonder accenten? Bij opslaan blijven ze dan zo.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Kruiswoordpuzzels (*.ipuz *.puz *.jpz *.xd)</translation>
    </message>
</context>
<context>
    <name>velmora::SinglePageCommand</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webpagina (*.html)</translation>
    </message>
    <message>
        <source>Export Single Web Page</source>
        <translation>Exporteren als losse webpagina</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>Velmora kon de pagina niet in uw browser openen. Open %1 zelf in uw browser. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>Velmora heeft de webpagina %1 gemaakt.<byte value="xd"/>
<byte value="xd"/>
Wilt u de pagina nu bekijken?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Berichten voor oplossers</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>De berichten die de pagina’s voor oplossers tonen, tonen of verbergen</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Letters van het vakje</translation>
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
        <translation>%1 (uitgesloten)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>Het laat een kruisend vak over waar geen woord in past</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>Op de uitsluitingslijst: Automatisch vullen gebruikt het nooit (Raster &gt; Woordenlijsten… staat het toe)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>Het kleinste aantal woorden dat een kruisend vak houdt zodra het woord geplaatst is: meer is makkelijker af te maken</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Laat</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Geplaatst laat het %n woord over voor zijn krapste kruisende vak</numerusform>
            <numerusform>Geplaatst laat het %n woorden over voor zijn krapste kruisende vak</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filter: letters die het woord bevat</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>&amp;Doodlopende verbergen</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>De woorden verbergen die een kruisend vak zonder enig woord zouden laten</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>Er loopt geen woord door het huidige vakje.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>&amp;Plaatsen in %1</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Nooit hier</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>Automatisch vullen houdt %1 vanaf nu in deze sessie buiten %2</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestie</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n woord</numerusform>
            <numerusform>%n woorden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Omschrijvingen toevoegen</translation>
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
        <translation>Velmora kruiswoordpuzzelmaker</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Welkomstbericht:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>Bericht ‘Onjuist’:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>Bericht ‘Juist’:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Omschrijvingen</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Webexport</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 De ontwikkelaars van Velmora. Vrij voor leraren en puzzelmakers.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>O&amp;pnieuw: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>&amp;Doorgaan na een letter</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>&amp;Grootte…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>&amp;Symmetrie</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Cirkel</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>&amp;Arceren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistieken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nieuw…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan a&amp;ls…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>&amp;Eigenschappen…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>Omschrijvingen &amp;toevoegen</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Exporteren naar het &amp;web…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Exporteren als .p&amp;uz…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Exporteren als losse webpa&amp;gina…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Afdruk&amp;voorbeeld…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporteren als PD&amp;F…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>&amp;Informatie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>%1[*] - Velmora</source>
        <translation>%1[*] - Velmora</translation>
    </message>
    <message>
        <source>Export as .&amp;jpz…</source>
        <translation>Exporteren als .&amp;jpz…</translation>
    </message>
    <message>
        <source>Export as .&amp;xd…</source>
        <translation>Exporteren als .&amp;xd…</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmInfo</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Informatie over Velmora:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>Velmora is gemaakt met C++ en Qt 6. Stuur probleemmeldingen en vragen naar het project op dit adres:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Versie %1, gebouwd op %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>Auteurs&amp;recht:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notities:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>&amp;Welkomstbericht:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>Bericht ‘&amp;Onjuist’:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>Bericht ‘&amp;Juist’:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>Een leeg gelaten bericht is dat van het hoofdvenster.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>vakjes en woorden &amp;controleren</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>ont&amp;hullen</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>a&amp;utomatisch controleren</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>&amp;spieken</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>de ti&amp;mer zien</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Oplossers mogen:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>Op de losse webpagina, waar ‘Check my answers’ altijd blijft.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Taa&amp;l:</translation>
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
        <translation>Woordenlijsten</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Lijsten, op volgorde: de eerste lijst die een woord heeft, geeft de score</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>S&amp;COWL toevoegen</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>Taallijst toe&amp;voegen</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>Debians woordenlijst van een andere taal: de woorden scoren %1, tenzij een lijst erboven ze een score geeft</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 is niet geïnstalleerd)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Omh&amp;oog</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Omlaa&amp;g</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>SCOWLs &amp;Engels:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>Eigen&amp;namen (SCOWLs lijsten van hoofdletterwoorden en eigennamen)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>Ook de woorden met een hoofdletter uit de lijsten van de andere talen, en die met een hoofdletter na de eerste letter (ABC, GHz); Duitse zelfstandige naamwoorden worden altijd genomen</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>&amp;Minimumscore:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>Nooit voo&amp;rstellen
(één woord per regel):</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>&amp;Aanstootgevende woorden uit elke vulling weglaten (uitsluitingslijst van Velmora)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Scheldwoorden en obsceniteiten uit de lijsten cuss en LDNOOBW, in de taal van elke lijst en in het Engels (in elke taal voor Engelse lijsten): Automatisch vullen gebruikt ze nooit en de suggesties tonen ze als laatste</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Woorden van de uitsluitingslijst die vullingen toch mogen gebruiken; de woorden die u toevoegt met Raster &gt; Woord aan mijn lijst toevoegen zijn ook toegestaan</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>Toch toe&amp;staan
(één woord per regel):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>Hoe lang Automatisch vullen naar een betere vulling zoekt voordat het stopt met de beste die het vond</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>T&amp;ijd voor Automatisch vullen:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Woordenlijsten (*.txt *.dict *.lst);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Woordenlijst toevoegen</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln woord</numerusform>
            <numerusform>%Ln woorden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln regel overgeslagen</numerusform>
            <numerusform>, %Ln regels overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln woord overgeslagen (er bleef een teken buiten A tot Z)</numerusform>
            <numerusform>, %Ln woorden overgeslagen (er bleef een teken buiten A tot Z)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>Automatisch &amp;vullen</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>Opnieuw v&amp;ullen</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>De vakjes van de laatste automatische vulling opnieuw vullen, met andere woorden waar het raster dat toelaat</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>&amp;Woord aan mijn lijst toevoegen</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>Woorden&amp;lijsten…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>S&amp;uggesties</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>Automatisch vullen houdt %1 de rest van deze sessie buiten %2.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>Automatisch vullen vult de witte vakjes van een raster met zwarte vakjes.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>De woordenlijsten worden nog gelezen: probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Elk wit vakje daar heeft een letter: er is niets te vullen.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>‘Opnieuw vullen’ vult de vakjes van de laatste automatische vulling opnieuw, maar elk ervan is sindsdien gewijzigd, of er is nog geen automatische vulling geweest.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 staat nu in uw lijst (%2).</translation>
    </message>
</context>
</TS>
