<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>Es gibt keine Füllung: Das einzige Wort der Listen, das in %1 (%2) passt, führt zu keiner Füllung.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>Es gibt keine Füllung: Keines der %1 Wörter der Listen, die in %2 (%3) passen, führt zu einer Füllung.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>Es gibt keine Füllung: Kein Wort der Listen passt in %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>In %1 s wurde keine Füllung gefunden. Am schwersten war %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Mehr Zeit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>Zum &amp;ersten gehen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>das Programm, das Dokumente öffnet, %1, konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>das Programm, das Dokumente öffnet, %1, wurde durch Signal %2 beendet</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>das Programm, das Dokumente öffnet, %1, ist gescheitert (Exit-Status %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>Auf unveränderten Feldern &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>&amp;Normal nummerieren</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>E/A-Fehler %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>Sie haben das Gitter geändert, seit Sie die Hinweise eingegeben haben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>Sie haben noch nicht alle Hinweise eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>Dieses Rätsel ist diagrammlos: Die drei Webseiten würden den Lösenden seine schwarzen Felder zeigen. Exportieren Sie es stattdessen mit Datei &gt; Als einzelne Webseite exportieren…, wo jedes Feld ein Kästchen ist und die Lösenden die schwarzen Felder selbst finden.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 von %1 Wörtern hat keinen Hinweis</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 von %2 Wörtern haben keinen Hinweis</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>die Kreise von %n Feld</numerusform>
            <numerusform>die Kreise von %n Feldern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>die Schattierung von %n Feld</numerusform>
            <numerusform>die Schattierung von %n Feldern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>die Hinweisliste „%1“ (%n Hinweis)</numerusform>
            <numerusform>die Hinweisliste „%1“ (%n Hinweise)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 kann nicht alles aufnehmen, was dieses Rätsel hat: %2 fehlt dann. Trotzdem exportieren?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>die eigenen Nummern des Rätsels (von %n Feld)</numerusform>
            <numerusform>die eigenen Nummern des Rätsels (von %n Feldern)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>die Beschriftung von %n Hinweis</numerusform>
            <numerusform>die Beschriftungen von %n Hinweisen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>ist keine Kreuzworträtseldatei, die Velmora liest: Es ist %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>Velmora liest .ipuz-, Across-Lite-.puz-, .jpz- (Crossword Compiler) und .xd-Dateien.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>eine Exolve-Textdatei</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>eine .cfp-Datei (CrossFires eigenes Format)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>eine XML-Datei, die kein Kreuzworträtsel ist</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>eine XML-Datei, die kein Kreuzworträtsel ist, das Velmora liest (ihr äußerstes Element ist &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>1 weitere Datei</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>%1 weitere Dateien</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>ein Zip-Archiv mit %1 und keinem .jpz-Rätsel</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>ein Akrostichon</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>ein Zahlenkreuzworträtsel (seine Felder enthalten Zahlen zum Entschlüsseln)</translation>
    </message>
    <message>
        <source>a sudoku</source>
        <translation>ein Sudoku</translation>
    </message>
    <message>
        <source>a kakuro</source>
        <translation>ein Kakuro</translation>
    </message>
    <message>
        <source>a word search</source>
        <translation>ein Suchworträtsel</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>ein Einsetzrätsel</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>ein Schwedenrätsel</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>ein Rätsel der Art „%1“</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>ist ein Rätsel einer anderen Art als ein Kreuzworträtsel: %1. Velmora öffnet nur Kreuzworträtsel.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>Sie dürfen diese Datei nicht ändern</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Wählen Sie einen anderen Namen oder einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>Sie dürfen in diesem Ordner nicht schreiben</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Wählen Sie einen eigenen Ordner, etwa Ihren Dokumente-Ordner.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>dieser Datenträger kann nur gelesen werden</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Wählen Sie einen Ordner auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Schaffen Sie dort Platz oder wählen Sie einen anderen Datenträger.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>Sie haben den ganzen Platz verbraucht, den Sie auf diesem Datenträger nutzen dürfen</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>die Datei wäre größer, als dieser Computer Sie schreiben lässt</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Wählen Sie einen anderen Datenträger.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>dieser Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>eine Datei steht dort, wo ein Ordner seines Pfades sein sollte</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Prüfen Sie den Datenträger oder wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>Sie dürfen diese Datei nicht lesen</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Bitten Sie den Besitzer, sie mit Ihnen zu teilen, oder öffnen Sie eine Kopie davon.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Prüfen Sie ihren Namen und ihren Ordner.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>das ist ein Ordner, keine Rätseldatei</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Wählen Sie eine Rätseldatei darin.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Prüfen Sie ihren Namen.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Prüfen Sie den Datenträger oder öffnen Sie eine Kopie von anderswo.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>Velmora konnte %1 nicht in %2 speichern</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>Velmora konnte %1 nicht in %2 schreiben</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>Velmora konnte %1 in %2 nicht öffnen</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (E/A-Fehler %1: %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>Velmora schreibt nur dann über eine Verknüpfung, wenn die Verknüpfung und die Datei, zu der sie führt, Ihnen gehören.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>es ist eine Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>sie führt über %1, eine Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>es ist eine Verknüpfung zu %1, das einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es ist eine Verknüpfung zu %1, das nicht existiert</translation>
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
        <translation>Wörter: %1 waagerecht, %2 senkrecht</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, Durchschnitt %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>schwarze Felder: %1 (%2 %)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>leer: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>ungekreuzt: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>zweibuchstabig: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>wiederholt: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Wörter waagerecht: %1, senkrecht: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Mittlere Wortlänge: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Schwarze Felder: %1 (%2 % der Felder)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>Weiße Felder ohne Buchstaben: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Ungekreuzte Felder (nur in einem Wort): %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Wörter aus zwei Buchstaben: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Mehrfach vorkommende Wörter: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>Balken: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>Rebus: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Balken: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Rebusfelder (mehrere Buchstaben): %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 waagerecht „%2“</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 senkrecht „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n Hinweis passt zu keinem Wort des Gitters: %1. Speichern behält ihn unverändert in der Datei; der Hinweiseditor und die Exporte lassen ihn weg.</numerusform>
            <numerusform>%n Hinweise passen zu keinem Wort des Gitters: %1. Speichern behält sie unverändert in der Datei; der Hinweiseditor und die Exporte lassen sie weg.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>ist eine ipuz-Datei einer anderen Rätselart, kein Kreuzworträtsel; Velmora öffnet nur Kreuzworträtsel.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>seine Abmessungen sind keine Breite und Höhe</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>seine Lösung ist keine Liste von Zeilen</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>Zeile %1, Spalte %2 ist im Rätsel ein weißes Feld, in der Lösung aber ein schwarzes Feld</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>sein Rätsel ist %1 × %2, sein Rätsel hat aber %n Zeile</numerusform>
            <numerusform>sein Rätsel ist %1 × %2, sein Rätsel hat aber %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>sein Rätsel ist %1 × %2, Zeile %3 seines Rätsels ist aber keine Liste von Feldern</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>sein Rätsel ist %1 × %2, Zeile %3 seines Rätsels hat aber %n Feld</numerusform>
            <numerusform>sein Rätsel ist %1 × %2, Zeile %3 seines Rätsels hat aber %n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>sein Rätsel ist %1 × %2, seine Lösung hat aber %n Zeile</numerusform>
            <numerusform>sein Rätsel ist %1 × %2, seine Lösung hat aber %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>sein Rätsel ist %1 × %2, Zeile %3 seiner Lösung ist aber keine Liste von Feldern</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>sein Rätsel ist %1 × %2, Zeile %3 seiner Lösung hat aber %n Feld</numerusform>
            <numerusform>sein Rätsel ist %1 × %2, Zeile %3 seiner Lösung hat aber %n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>seine Abmessungen lauten %1 × %2, sein Rätsel hat aber %n Zeile</numerusform>
            <numerusform>seine Abmessungen lauten %1 × %2, sein Rätsel hat aber %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>seine Abmessungen lauten %1 × %2, Zeile %3 seines Rätsels ist aber keine Liste von Feldern</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>seine Abmessungen lauten %1 × %2, Zeile %3 seines Rätsels hat aber %n Feld</numerusform>
            <numerusform>seine Abmessungen lauten %1 × %2, Zeile %3 seines Rätsels hat aber %n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>seine Abmessungen lauten %1 × %2, seine Lösung hat aber %n Zeile</numerusform>
            <numerusform>seine Abmessungen lauten %1 × %2, seine Lösung hat aber %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>seine Abmessungen lauten %1 × %2, Zeile %3 seiner Lösung ist aber keine Liste von Feldern</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>seine Abmessungen lauten %1 × %2, Zeile %3 seiner Lösung hat aber %n Feld</numerusform>
            <numerusform>seine Abmessungen lauten %1 × %2, Zeile %3 seiner Lösung hat aber %n Felder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>enthält Hinweise in seinen Feldern (Zeile %1, Spalte %2), wie ein Schwedenrätsel; Velmoras Gitter enthalten nur Buchstaben und schwarze Felder.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>sein XML bricht in Zeile %1 ab (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist abgeschnitten</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>es enthält kein Kreuzworträtsel</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>sein Kreuzworträtsel hat kein &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>Breite und Höhe seines Gitters sind keine ganzen Zahlen über 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>sein Zip-Verzeichnis ist abgeschnitten</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>ist ein Zip-Archiv über mehrere Datenträger, das Velmora nicht liest. Entpacken Sie es und öffnen Sie die .jpz-Datei darin.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>ist ein Zip-Archiv der großen Art (ZIP64), das Velmora nicht liest; kein Kreuzworträtsel braucht eines. Entpacken Sie es und öffnen Sie die .jpz-Datei darin.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>das Rätsel darin ist abgeschnitten</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>das Rätsel darin entpackt sich nicht zu der Größe, die sein Verzeichnis angibt</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>ist ein Zip-Archiv mit %1 Rätseln (%2); Velmora öffnet ein Rätsel auf einmal. Entpacken Sie es und öffnen Sie sie einzeln.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>ist ein Zip-Archiv, dessen Rätsel %1 mit einem Kennwort gesperrt ist, das Velmora nicht entsperren kann. Entpacken Sie es mit seinem Kennwort und öffnen Sie die .jpz-Datei darin.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>ist ein Zip-Archiv, das sein Rätsel %1 auf eine Art packt, die Velmora nicht liest (Methode %2). Entpacken Sie es und öffnen Sie die .jpz-Datei darin.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>ist ein Zip-Archiv, dessen Rätsel sich auf mehr als %1 MiB entpackt, weit größer als jedes Kreuzworträtsel.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>die Prüfsumme des Rätsels darin stimmt nicht</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 existiert nicht (Debians Paket %2 installiert es)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>Willkommen! Klicken Sie auf ein Feld, um Buchstaben in das Kreuzworträtsel einzutragen, und drücken Sie dann den Knopf „Antworten prüfen“, um zu sehen, ob Sie richtig liegen. Wenn Sie nicht weiterkommen, drücken Sie den Knopf „Tipp“, um einen Buchstaben geschenkt zu bekommen.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>Schade! Es sind noch Fehler darin. Die falschen Buchstaben wurden gelöscht. Versuchen Sie es noch einmal!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>der Ordner %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>keine Datei %1 in %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 gehört einem anderen Benutzer, %2; Velmora lädt nur Module, die Ihnen oder root gehören, in Ordnern, die Ihnen oder root gehören</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>andere Benutzer dürfen %1 ändern; Velmora lädt nur Module, die niemand sonst ändern oder ersetzen kann</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 ist kein gewöhnlicher Ordner</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>%1 kann nicht gelesen werden (E/A-Fehler %2: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>das Modul %1 ist nicht das, das diese Version von Velmora verwendet</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>Velmora konnte sein Modul %1 nicht laden (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>Velmora konnte das Rätsel nicht auf dem Drucker „%1“ drucken. Prüfen Sie, ob er eingeschaltet und angeschlossen ist und Papier hat, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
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
        <translation>ist verschlüsselt, und keiner der 10 000 vierstelligen Schlüssel entschlüsselt sie; sie ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 ist vielleicht beschädigt: Ihre Prüfsummen passen nicht zu ihrem Inhalt. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 war verschlüsselt: Velmora hat den vierstelligen Schlüssel %2 gefunden und die Lösung entschlüsselt. Exporte davon sind nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>sein Rebusfeld in Zeile %1, Spalte %2 hat keine Buchstaben in seiner Rebustabelle</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>es bricht innerhalb seines Kopfteils ab</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>es ist %1 × %2 groß</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>es bricht innerhalb seiner Lösung ab</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>es bricht innerhalb seines Spielergitters ab</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>es bricht innerhalb seines Titels ab</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>es bricht innerhalb seines Autors ab</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>es bricht innerhalb seines Copyrights ab</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>es bricht innerhalb seiner Hinweise ab</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>es bricht innerhalb seiner Notizen ab</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>Hinweis %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>Diese Zeichen können nicht in einer .puz-Datei gespeichert werden und werden als „?“ geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n weißes Feld hat noch keinen Buchstaben.</numerusform>
            <numerusform>%n weiße Felder haben noch keinen Buchstaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Tippen Sie zuerst die Lösungen in das Gitter.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>Das Gitter enthält keine Buchstaben, also gibt es kein Kreuzworträtsel zu drucken</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>Das Gitter enthält keine Buchstaben, also gibt es kein Kreuzworträtsel zu exportieren</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Schwarzes Feld</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>Der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>Die Seiten konnten nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>ist keine Kreuzworträtseldatei, die Velmora liest: Es ist weder eine .ipuz- (JSON), Across-Lite-.puz-, .jpz- (Crossword Compiler) noch .xd-Datei.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>ist ein Rätsel von %1 × %2; Velmoras Gitter sind höchstens %3 × %3 groß.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>ist keine Kreuzworträtseldatei, die Velmora liest: Sie ist größer als %1 MiB, weit größer als jedes Kreuzworträtsel.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>enthält „%1“ in Zeile %2, Spalte %3; Velmoras Gitter enthalten nur die Buchstaben A bis Z.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>enthält kein Gitter: %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>ist beschädigt: %1. Öffnen Sie eine Kopie, die vor der Beschädigung gespeichert wurde, oder bitten Sie den Urheber erneut um die Datei.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n Hinweis passte zu keinem Wort und wurde nicht geladen: %1</numerusform>
            <numerusform>%n Hinweise passten zu keinem Wort und wurden nicht geladen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 waagerecht</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 senkrecht</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Antworten prüfen</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Feld prüfen</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Wort prüfen</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Rätsel prüfen</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Laufend prüfen</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Feld aufdecken</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Wort aufdecken</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Rätsel aufdecken</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Alles mit Tinte</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Mit meinen Buchstaben drucken</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Leer drucken</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Hilfe und Tasten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Ihre Buchstaben, Markierungen und Zeit bleiben in diesem Browser, nur auf diesem Gerät, bis Sie „Neu beginnen“ drücken.</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, Buchstabe {index} von {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Buchstabe in Zeile {row}, Spalte {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Jedes Feld ist schon gefüllt.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>Das Gitter ist leer.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>Dieses Rätsel neu beginnen? Alle Buchstaben, Markierungen und die Zeit werden gelöscht.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>Alle Lösungen dieses Rätsels aufdecken?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>Dort gibt es noch keinen Buchstaben zu prüfen.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Jeder geprüfte Buchstabe ist richtig.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Markierte falsche Buchstaben: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Aufgedeckte Felder: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Bleistiftbuchstaben mit Tinte geschrieben: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Gelöst in {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A bis Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Tippt den Buchstaben und geht im Wort weiter.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Gehen zum nächsten Feld in dieser Richtung.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Gehen zum nächsten oder vorigen Wort; nach dem letzten zu den Knöpfen.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Geht zum nächsten Wort („Weiter“ einer Handytastatur).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Wechselt zwischen waagerecht und senkrecht, wie ein zweiter Klick oder Tipp auf das Feld.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Leert das Feld, oder das vorige, wenn es leer ist, und geht zurück.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Leert das Feld und bleibt.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Gehen zum ersten oder letzten Feld des Worts.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Prüfen das Feld, das Wort.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Prüft das Rätsel.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Decken das Feld, das Wort, das Rätsel auf.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Schaltet den Bleistift ein oder aus. Bleistiftbuchstaben sind heller: Tippen Sie einen mit ausgeschaltetem Bleistift erneut oder drücken Sie „Alles mit Tinte“, um ihn mit Tinte zu schreiben.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Punktsymmetrisch (halbe Drehung)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>&amp;Vierteldrehung</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>Spiegelung &amp;links–rechts</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>&amp;Diagonale Spiegelung</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>Spiegelung &amp;oben–unten</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>sie ist größer als %1 MiB, weit größer als die Optionen, die Velmora schreibt</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>sie ist kein gültiges JSON (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>sie enthält ein JSON-Array ([…]), nicht das Objekt ({…}) der Optionen</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>sie enthält kein JSON-Objekt ({…}) mit Optionen</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>Velmora konnte seine Optionsdatei %1 nicht lesen: %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>Sie wird als %1 aufbewahrt, und Velmora arbeitet mit seinen Standardoptionen weiter: Die Wortlisten, die nie vorzuschlagenden Wörter und die anderen Einstellungen dieser Datei werden nicht verwendet. Reparieren Sie sie und legen Sie sie wieder an die Stelle von %2, um sie wieder zu verwenden.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>Sie konnte nicht beiseitegelegt werden (%1), daher lässt Velmora sie, wie sie ist, arbeitet mit seinen Standardoptionen weiter und behält die Optionen, die Sie ändern, nur für diese Sitzung.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>Velmora hat Ihre Optionen nicht in %1 gespeichert: Sie bräuchten mehr als die %2 MiB, die eine Optionsdatei fassen darf. Ihre Einstellungen gelten, bis Velmora beendet wird.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>Velmora hat Ihre Optionen nicht in %1 gespeichert: %2. %3 Ihre Einstellungen gelten, bis Velmora beendet wird.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>sie scheint in UTF-16 ohne Byte-Order-Mark zu sein: Speichern Sie sie als UTF-8 oder als UTF-16 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>Velmora konnte %1 nicht zu %2 hinzufügen: %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>Velmora konnte %1 nicht zu %2 hinzufügen: die Datei endet mitten in einem Zeichen (sie ist in UTF-16, zwei Bytes je Zeichen).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>Velmora konnte %1 nicht zu %2 hinzufügen: %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>er enthält keine amerikanischen Wortlisten</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>er enthält keine britischen Wortlisten</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>er enthält keine kanadischen Wortlisten</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>er enthält keine australischen Wortlisten</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>er enthält keine Wortlisten für %1</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 existiert nicht (Debians Paket scowl installiert es)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>„%1“ enthält keine Wörter.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>„%1“: %n Zeile übersprungen (ein Zeichen, das kein Buchstabe ist, oder eine Punktzahl außerhalb von 0 bis 100).</numerusform>
            <numerusform>„%1“: %n Zeilen übersprungen (ein Zeichen, das kein Buchstabe ist, oder eine Punktzahl außerhalb von 0 bis 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Einige Wortlisten konnten nicht vollständig verwendet werden:</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>Die Vorschläge und „Automatisch füllen“ verwenden die gelesenen Wörter.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>es hat keinen Gitterabschnitt</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>die Zeilen seines Gitters sind nicht alle %1 Felder breit</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>Eine .xd-Datei kann die Balken zwischen Feldern nicht aufnehmen, und dieses Rätsel hat %1, daher wurde nichts exportiert. Speichern Sie es als .ipuz- oder .jpz-Datei, die sie behalten.</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 Balken</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 Balken</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillCommand</name>
    <message>
        <source>no better fill exists</source>
        <translation>eine bessere Füllung gibt es nicht</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>in vielen Versuchen fand sich keine bessere Füllung</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>die von Ihnen gewählte Füllung</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>die beste in der Zeit gefundene</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>Das Gitter hat sich geändert, während die automatische Füllung lief: Die Füllung wurde verworfen.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Neu füllen</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Automatisch füllen</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1: niedrigste Wertung %2, Mittel %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Neu gefüllt</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>Es gibt keine Füllung.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>In der Zeit wurde keine Füllung gefunden.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Jedes weiße Feld dort hat einen Buchstaben: Es gibt nichts zu füllen.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Automatische Füllung abgebrochen: Das Gitter ist wie zuvor.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>Die automatische Füllung läuft: Das Gitter nimmt bis zu ihrem Ende keine Tasten an.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Neu füllen</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Automatisch füllen</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Diese Felder werden neu gefüllt…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Das Gitter wird gefüllt…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>Noch keine Füllung gefunden.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>Diese Füllung &amp;verwenden</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Jetzt anhalten und die bisher beste Füllung einsetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Anhalten und das Gitter lassen, wie es war</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Bisher beste Füllung: niedrigste Wertung %1, Mittel %2 (%3 Einträge)</translation>
    </message>
</context>
<context>
    <name>velmora::ClueListModel</name>
    <message>
        <source>%1 Across</source>
        <translation>%1 waagerecht</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 senkrecht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a word&apos;s number and direction, then its letters</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See %1</source>
        <extracomment>a word whose clue is another word&apos;s linked clue: &quot;See 8 Across&quot;</extracomment>
        <translation>Siehe %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Aktueller Hinweis</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Hinweise</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Tippen Sie den Hinweis für dieses Wort und drücken Sie dann die Eingabetaste</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Hinweise waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Hinweise senkrecht</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Kein Wort</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>velmora::ExportCommand</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Webseiten (*.htm)</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Ins Web exportieren</translation>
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
        <translation>Velmora hat die folgenden Dateien erstellt:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
Diese Dateien sollten im selben Verzeichnis/Ordner liegen. Die erste Datei ist die Startdatei. Wenn sie in einem Browser geladen wird, sollte das Kreuzworträtsel erscheinen. Möchten Sie das Kreuzworträtsel jetzt ansehen?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>Velmora konnte seine Vorschau des Kreuzworträtsels auf diesem Computer nicht starten (%1), daher öffnet der Browser die Startdatei von der Festplatte.<byte value="xd"/>
<byte value="xd"/>
Dort löscht „Check my answers“ die falschen Buchstaben, zeigt aber keine Meldung: Seine Meldung erscheint nur, wenn die Seiten über HTTP ausgeliefert werden, wie von einem Webserver.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>Der Browser kann nicht geöffnet und die Datei nicht angezeigt werden. Bitte starten Sie Ihren Browser selbst und öffnen Sie die Datei  „%1“.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>Der Browser kann nicht geöffnet und die Datei nicht angezeigt werden. Bitte starten Sie Ihren Browser selbst und öffnen Sie die Datei %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Füllung: niedrigste %1, Mittel %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>Die Wertungen der %1 Einträge, deren Felder alle Buchstaben haben; %2 unter %3. Klicken Sie für die Liste.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>Kein Eintrag liegt unter %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1: %2 (in keiner Liste)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>Eine .jpz-Datei</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>Eine .xd-Datei</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Crossword-Compiler-Rätsel (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>xd-Kreuzworträtsel (*.xd)</translation>
    </message>
    <message>
        <source>Export as .jpz</source>
        <translation>Als .jpz exportieren</translation>
    </message>
    <message>
        <source>Export as .xd</source>
        <translation>Als .xd exportieren</translation>
    </message>
</context>
<context>
    <name>velmora::GridCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>Schwarzes &amp;Feld</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>Ein schwarzes Feld auf dem aktuellen Feld und seinen Partnern unter der Symmetrie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Balken &amp;rechts</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Balken &amp;unten</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>&amp;Rebus-Eingabe…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>&amp;Diagrammlos</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>Normal n&amp;ummerieren</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>Dieses Rätsel hat eigene Nummern.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Spalten × Zeilen:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>Die Felder bleiben erhalten, wo sie noch hineinpassen.</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language of the windows:</source>
        <translation>&amp;Sprache der Fenster:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>Die des Systems (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>Velmora zeigt seine Fenster ab dem nächsten Start in der hier gewählten Sprache.</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Sprache…</translation>
    </message>
</context>
<context>
    <name>velmora::NewPuzzleDialog</name>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Andere Größe</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Spalten × Zeilen:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>&amp;Frei: Buchstaben in ein leeres Gitter getippt</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>Schwarze und &amp;weiße Felder</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>S&amp;ymmetrie:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>Start&amp;muster:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Bild des Gitters</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Leeres Gitter</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Muster %1: %2 schwarze Felder, %3 Wörter</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>Spr&amp;ache des Rätsels:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>&amp;Balken (kryptisch)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>&amp;Nächster Bereich</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>V&amp;origer Bereich</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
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
        <translation>L&amp;etter (8,5 × 11 Zoll)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>Das Rätsel &amp;und seine Lösung</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>Nur das &amp;Rätsel</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>Nur die &amp;Lösung</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Zeile für Name und Datum</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Across-Lite-Rätsel (*.puz)</translation>
    </message>
    <message>
        <source>Export as .puz</source>
        <translation>Als .puz exportieren</translation>
    </message>
</context>
<context>
    <name>velmora::PuzzleFiles</name>
    <message>
        <source>Crossword puzzles (*.ipuz)</source>
        <translation>Kreuzworträtsel (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>Änderungen am Rätsel speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>Änderungen an %1 als neue .ipuz-Datei speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Rätsel speichern unter</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Rätsel öffnen</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 als %2 (Zeile %3, Spalte %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 enthält Buchstaben mit Akzenten, die Velmoras Gitter aus A bis Z nicht aufnehmen können: %2. Mit diesen Buchstaben ohne Akzente öffnen? Beim Speichern bleiben sie dann so.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Kreuzworträtsel (*.ipuz *.puz *.jpz *.xd)</translation>
    </message>
</context>
<context>
    <name>velmora::SinglePageCommand</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Export Single Web Page</source>
        <translation>Als einzelne Webseite exportieren</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>Velmora konnte die Seite nicht in Ihrem Browser öffnen. Öffnen Sie %1 selbst in Ihrem Browser. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>Velmora hat die Webseite %1 erstellt.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Seite jetzt ansehen?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Meldungen für Lösende</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>Die Meldungen der Seiten für Lösende zeigen oder verbergen</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Buchstaben des Felds</translation>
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
        <translation>%1 (ausgeschlossen)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>Es lässt ein kreuzendes Wortfeld zurück, in das kein Wort passt</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>Auf der Ausschlussliste: Die automatische Füllung verwendet es nie (Gitter &gt; Wortlisten… erlaubt es)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>Die wenigsten Wörter, die einem kreuzenden Wortfeld bleiben, wenn das Wort eingesetzt ist: mehr ist leichter zu vollenden</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Lässt</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Eingesetzt lässt es dem engsten kreuzenden Wortfeld %n Wort</numerusform>
            <numerusform>Eingesetzt lässt es dem engsten kreuzenden Wortfeld %n Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filter: Buchstaben, die das Wort enthält</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>Sackgassen &amp;ausblenden</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>Die Wörter ausblenden, die ein kreuzendes Wortfeld ganz ohne Wort ließen</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>Durch das aktuelle Feld läuft kein Wort.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>In %1 &amp;einsetzen</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Nie hier</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>Die automatische Füllung hält %1 ab jetzt in diesem Lauf aus %2 heraus</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Hinweise hinzufügen</translation>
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
        <translation>Velmora Kreuzworträtsel-Editor</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Begrüßung:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>Meldung „Falsch“:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>Meldung „Richtig“:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Web-Export</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 Die Velmora-Entwickler. Frei für Lehrkräfte und Rätselmacher.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie Velmora wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>&amp;Nach einem Buchstaben weiterrücken</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>&amp;Größe…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>&amp;Symmetrie</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>Sc&amp;hattieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Neu…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>&amp;Eigenschaften…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>&amp;Hinweise hinzufügen</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Ins &amp;Web exportieren…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Als .pu&amp;z exportieren…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Als einzelne Webseite expor&amp;tieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>&amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>Inf&amp;ormationen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1[*] - Velmora</source>
        <translation>%1[*] – Velmora</translation>
    </message>
    <message>
        <source>Export as .&amp;jpz…</source>
        <translation>Als .&amp;jpz exportieren…</translation>
    </message>
    <message>
        <source>Export as .&amp;xd…</source>
        <translation>Als .&amp;xd exportieren…</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmInfo</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Informationen zu Velmora:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>Velmora ist mit C++ und Qt 6 gemacht. Bitte senden Sie Fehlerberichte und Fragen an das Projekt unter dieser Adresse:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Version %1, erstellt am %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Urheberrecht:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>&amp;Begrüßung:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>Meldung „&amp;Falsch“:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>Meldung „&amp;Richtig“:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>Eine leer gelassene Meldung ist die des Hauptfensters.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>Felder und Wörter &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>auf&amp;decken</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>&amp;laufend prüfen</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>&amp;schummeln</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>die &amp;Zeit sehen</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Lösende dürfen:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>Auf der einzelnen Webseite, wo „Check my answers“ immer bleibt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Spra&amp;che:</translation>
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
        <translation>Wortlisten</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Listen, in Reihenfolge: Die erste Liste, die ein Wort hat, gibt seine Wertung</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>S&amp;COWL hinzufügen</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>&amp;Sprachliste hinzufügen</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>Debians Wortliste einer anderen Sprache: Ihre Wörter haben die Wertung %1, wenn keine Liste darüber ihnen eine Wertung gibt</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 ist nicht installiert)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>SCOWLs E&amp;nglisch:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>Ei&amp;gennamen (SCOWLs Listen der Großschreibungen und Eigennamen)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>Auch die großgeschriebenen Einträge der Listen anderer Sprachen und die mit einem Großbuchstaben nach dem ersten Buchstaben (ABC, GHz); deutsche Substantive werden immer genommen</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>&amp;Mindestwertung:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>Nie &amp;vorschlagen
(ein Wort je Zeile):</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>&amp;Anstößige Wörter aus jeder Füllung heraushalten (Velmoras Ausschlussliste)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Beleidigungen und Obszönitäten aus den Listen cuss und LDNOOBW, in der Sprache jeder Liste und auf Englisch (in jeder Sprache für englische Listen): Die automatische Füllung verwendet sie nie, und die Vorschläge zeigen sie zuletzt</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Wörter der Ausschlussliste, die Füllungen trotzdem verwenden dürfen; die Wörter, die Sie mit Gitter &gt; Wort zu meiner Liste hinzufügen, sind auch erlaubt</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>&amp;Trotzdem erlauben
(ein Wort je Zeile):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>Wie lange die automatische Füllung nach einer besseren Füllung sucht, bevor sie mit der besten gefundenen aufhört</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>&amp;Zeit für die automatische Füllung:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Wortlisten (*.txt *.dict *.lst);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Wortliste hinzufügen</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln Zeile übersprungen</numerusform>
            <numerusform>, %Ln Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln Eintrag übergangen (ein Zeichen außerhalb von A bis Z blieb)</numerusform>
            <numerusform>, %Ln Einträge übergangen (ein Zeichen außerhalb von A bis Z blieb)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>&amp;Automatisch füllen</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>&amp;Neu füllen</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>Die Felder der letzten automatischen Füllung neu füllen, mit anderen Wörtern, wo das Gitter es zulässt</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>&amp;Wort zu meiner Liste hinzufügen</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>Wort&amp;listen…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>Die automatische Füllung hält %1 für den Rest dieses Laufs aus %2 heraus.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>Die automatische Füllung füllt die weißen Felder eines Gitters mit schwarzen Feldern.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>Die Wortlisten werden noch gelesen: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Jedes weiße Feld dort hat einen Buchstaben: Es gibt nichts zu füllen.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>„Neu füllen“ füllt die Felder der letzten automatischen Füllung neu, aber jedes davon wurde seitdem geändert, oder es lief noch keine automatische Füllung.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 steht jetzt in Ihrer Liste (%2).</translation>
    </message>
</context>
</TS>
