<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>Non esiste alcun riempimento: l’unica parola degli elenchi che entra in %1 (%2) non porta a un riempimento.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>Non esiste alcun riempimento: nessuna delle %1 parole degli elenchi che entrano in %2 (%3) porta a un riempimento.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>Non esiste alcun riempimento: nessuna parola degli elenchi entra in %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>Nessun riempimento trovato in %1 s. La casella più difficile era %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Più tempo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>&amp;Vai al primo</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>il programma che apre i documenti, %1, non è stato avviato (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>il programma che apre i documenti, %1, è stato fermato dal segnale %2</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>il programma che apre i documenti, %1, non è riuscito (stato di uscita %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>&amp;Mantienili sulle caselle invariate</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>&amp;Numeralo in modo standard</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>Errore di I/O %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>Hai modificato la griglia dopo aver inserito le definizioni. Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>Non hai inserito tutte le definizioni. Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>Questo cruciverba è senza schema: le tre pagine web mostrerebbero le sue caselle nere a chi lo risolve. Esportalo invece con File &gt; Esporta una pagina web singola…, dove ogni casella è vuota e chi risolve trova da sé le caselle nere.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 parola su %1 non ha definizione</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 parole su %2 non hanno definizione</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>i cerchi di %n casella</numerusform>
            <numerusform>i cerchi di %n caselle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>l’ombreggiatura di %n casella</numerusform>
            <numerusform>l’ombreggiatura di %n caselle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>l’elenco di definizioni «%1» (%n definizione)</numerusform>
            <numerusform>l’elenco di definizioni «%1» (%n definizioni)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 non può contenere tutto ciò che ha questo cruciverba: %2 verrà tralasciato. Esportarlo comunque?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>i numeri propri del cruciverba (di %n casella)</numerusform>
            <numerusform>i numeri propri del cruciverba (di %n caselle)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>l’etichetta di %n definizione</numerusform>
            <numerusform>le etichette di %n definizioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>non è un file di cruciverba che Velmora legge: è %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>Velmora legge file .ipuz, .puz di Across Lite, .jpz (Crossword Compiler) e .xd.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>un file di testo Exolve</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>un file .cfp (il formato proprio di CrossFire)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>un file XML che non è un cruciverba</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>un file XML che non è un cruciverba che Velmora legge (il suo elemento esterno è &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>1 altro file</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>altri %1 file</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>un archivio zip che contiene %1 e nessun cruciverba .jpz</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>un acrostico</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>un cruciverba cifrato (le sue caselle contengono numeri da decifrare)</translation>
    </message>
    <message>
        <source>a sudoku</source>
        <translation>un sudoku</translation>
    </message>
    <message>
        <source>a kakuro</source>
        <translation>un kakuro</translation>
    </message>
    <message>
        <source>a word search</source>
        <translation>un cercaparole</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>un incastro</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>un cruciverba a frecce</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>un gioco del tipo «%1»</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>è un gioco di un tipo diverso da un cruciverba: %1. Velmora apre solo cruciverba.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>non ha il permesso di modificare quel file</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Scelga un altro nome o una cartella sua.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>non ha il permesso di scrivere in quella cartella</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Scelga una cartella sua, come la cartella Documenti.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>quel disco è di sola lettura</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Scelga una cartella su un altro disco.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Liberi spazio o scelga un altro disco.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>ha usato tutto lo spazio che può usare su quel disco</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>il file sarebbe più grande di quanto questo computer le permette di scrivere</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Scelga un altro disco.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>quella cartella non esiste</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Scelga un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>c&apos;è un file dove dovrebbe esserci una cartella del suo percorso</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>c&apos;è già una cartella con quel nome</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Scelga un altro nome.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Scelga un nome più corto.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>il disco ha segnalato un guasto</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Controlli il disco o ne scelga un altro.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>non ha il permesso di leggere quel file</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Chieda al proprietario di condividerlo con lei o ne apra una copia.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>quel file non esiste</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Controlli il nome e la cartella.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>è una cartella, non un file di cruciverba</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Scelga un file di cruciverba al suo interno.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Controlli il nome.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Controlli il disco o apra una copia da un&apos;altra parte.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>Velmora non ha potuto salvare %1 in %2</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>Velmora non ha potuto scrivere %1 in %2</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>Velmora non ha potuto aprire %1 in %2</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (errore di I/O %1: %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>Velmora scrive attraverso un collegamento solo quando il collegamento e il file a cui porta sono suoi.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>è un collegamento che appartiene a un altro utente</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>passa per %1, un collegamento che appartiene a un altro utente</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>è un collegamento a %1, che appartiene a un altro utente</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>è un collegamento a %1, che non esiste</translation>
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
        <translation>Parole: %1 orizzontali, %2 verticali</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, media %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>caselle nere: %1 (%2%)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>vuote: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>non incrociate: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>di due lettere: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>ripetute: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Parole orizzontali: %1, verticali: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Lunghezza media delle parole: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Caselle nere: %1 (%2% delle caselle)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>Caselle bianche senza lettera: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Caselle non incrociate (in una sola parola): %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Parole di due lettere: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Parole presenti più di una volta: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>barre: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>rebus: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Barre: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Caselle rebus (più lettere): %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 orizzontale «%2»</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 verticale «%2»</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n definizione non corrisponde a nessuna parola dello schema: %1. Il salvataggio la mantiene così com&apos;è nel file; l&apos;editor delle definizioni e le esportazioni la tralasciano.</numerusform>
            <numerusform>%n definizioni non corrispondono a nessuna parola dello schema: %1. Il salvataggio le mantiene così come sono nel file; l&apos;editor delle definizioni e le esportazioni le tralasciano.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>è un file ipuz di un altro tipo di gioco, non un cruciverba; Velmora apre solo cruciverba.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>le sue dimensioni non sono una larghezza e un’altezza</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>la sua soluzione non è un elenco di righe</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>la riga %1, colonna %2 è una casella bianca nello schema ma una casella nera nella soluzione</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>il suo schema è %1 × %2, ma il suo schema ha %n riga</numerusform>
            <numerusform>il suo schema è %1 × %2, ma il suo schema ha %n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>il suo schema è %1 × %2, ma la riga %3 del suo schema non è un elenco di caselle</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>il suo schema è %1 × %2, ma la riga %3 del suo schema ha %n casella</numerusform>
            <numerusform>il suo schema è %1 × %2, ma la riga %3 del suo schema ha %n caselle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>il suo schema è %1 × %2, ma la sua soluzione ha %n riga</numerusform>
            <numerusform>il suo schema è %1 × %2, ma la sua soluzione ha %n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>il suo schema è %1 × %2, ma la riga %3 della sua soluzione non è un elenco di caselle</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>il suo schema è %1 × %2, ma la riga %3 della sua soluzione ha %n casella</numerusform>
            <numerusform>il suo schema è %1 × %2, ma la riga %3 della sua soluzione ha %n caselle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>le sue dimensioni indicano %1 × %2, ma il suo schema ha %n riga</numerusform>
            <numerusform>le sue dimensioni indicano %1 × %2, ma il suo schema ha %n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>le sue dimensioni indicano %1 × %2, ma la riga %3 del suo schema non è un elenco di caselle</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>le sue dimensioni indicano %1 × %2, ma la riga %3 del suo schema ha %n casella</numerusform>
            <numerusform>le sue dimensioni indicano %1 × %2, ma la riga %3 del suo schema ha %n caselle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>le sue dimensioni indicano %1 × %2, ma la sua soluzione ha %n riga</numerusform>
            <numerusform>le sue dimensioni indicano %1 × %2, ma la sua soluzione ha %n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>le sue dimensioni indicano %1 × %2, ma la riga %3 della sua soluzione non è un elenco di caselle</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>le sue dimensioni indicano %1 × %2, ma la riga %3 della sua soluzione ha %n casella</numerusform>
            <numerusform>le sue dimensioni indicano %1 × %2, ma la riga %3 della sua soluzione ha %n caselle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>contiene definizioni scritte nelle caselle (riga %1, colonna %2), come un cruciverba a frecce; le griglie di Velmora contengono solo lettere e caselle nere.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>il suo XML si interrompe alla riga %1 (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>è troncato</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>non contiene alcun cruciverba</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>il suo cruciverba non ha &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>larghezza e altezza della griglia non sono numeri interi maggiori di 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>la sua directory zip è troncata</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>è un archivio zip distribuito su più dischi, che Velmora non legge. Estrailo e apri il file .jpz che contiene.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>è un archivio zip di tipo grande (ZIP64), che Velmora non legge; nessun cruciverba ne ha bisogno. Estrailo e apri il file .jpz che contiene.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>il cruciverba che contiene è troncato</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>il cruciverba che contiene non si estrae alla dimensione indicata dalla directory</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>è un archivio zip che contiene %1 cruciverba (%2); Velmora apre un cruciverba alla volta. Estrailo e aprili uno per uno.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>è un archivio zip il cui cruciverba %1 è protetto da password, che Velmora non può sbloccare. Estrailo con la sua password e apri il file .jpz che contiene.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>è un archivio zip che comprime il cruciverba %1 in un modo che Velmora non legge (metodo %2). Estrailo e apri il file .jpz che contiene.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>è un archivio zip il cui cruciverba si estrae in più di %1 MiB, molto più di qualsiasi cruciverba.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>il checksum del cruciverba che contiene non corrisponde</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 non esiste (lo installa il pacchetto Debian %2)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>Benvenuto! Fai clic su ogni casella per inserire le lettere nel cruciverba, poi premi il pulsante «Controlla le mie risposte» per vedere se hai ragione. Se sei bloccato, premi il pulsante «Aiuto» per avere una lettera in regalo.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>Peccato! Ci sono ancora degli errori. Le lettere sbagliate sono state cancellate. Riprova!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Ben fatto!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>la cartella %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>nessun file %1 in %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 appartiene a un altro utente, %2; Velmora carica solo moduli che appartengono a te o a root, in cartelle che appartengono a te o a root</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>altri utenti possono modificare %1; Velmora carica solo moduli che nessun altro può modificare o sostituire</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 non è una cartella normale</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>Impossibile leggere %1 (errore di I/O %2: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>il modulo %1 non è quello usato da questa versione di Velmora</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>Velmora non è riuscito a caricare il suo modulo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>Velmora non è riuscito a stampare il cruciverba sulla stampante «%1». Controlla che sia accesa, collegata e abbia carta, poi stampa di nuovo.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Orizzontali</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticali</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged.</source>
        <translation>è cifrato e nessuna delle 10 000 chiavi di quattro cifre lo decifra; potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 potrebbe essere danneggiato: i suoi checksum non corrispondono al contenuto. Aprirlo comunque?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 era cifrato: Velmora ha trovato la sua chiave di quattro cifre, %2, e ha decifrato la soluzione. Le sue esportazioni non sono cifrate.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>la sua casella rebus nella riga %1, colonna %2 non ha lettere nella sua tabella dei rebus</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>si interrompe a metà della sua intestazione</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>è %1 × %2</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>si interrompe a metà della sua soluzione</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>si interrompe a metà della sua griglia del giocatore</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>si interrompe a metà del suo titolo</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>si interrompe a metà del suo autore</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>si interrompe a metà del suo copyright</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>si interrompe a metà delle sue definizioni</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>si interrompe a metà delle sue note</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>definizione %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>Questi caratteri non possono essere salvati in un file .puz e saranno scritti come «?»: %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n casella bianca non ha ancora una lettera.</numerusform>
            <numerusform>%n caselle bianche non hanno ancora una lettera.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Scrivi prima le soluzioni nella griglia.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>La griglia non contiene lettere, quindi non c’è alcun cruciverba da stampare</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>La griglia non contiene lettere, quindi non c’è alcun cruciverba da esportare</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>digitazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>casella nera</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>simmetria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>dimensioni</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>ombreggiatura</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>proprietà</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>definizione</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>definizioni</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>La stampante non è riuscita a iniziare una nuova pagina</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Cruciverba</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Impossibile avviare la stampante</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>Impossibile stampare le pagine</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>non è un file di cruciverba che Velmora legge: non è un file .ipuz (JSON), .puz di Across Lite, .jpz (Crossword Compiler) o .xd.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>è un cruciverba di %1 × %2; gli schemi di Velmora sono al massimo di %3 × %3.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>non è un file di cruciverba che Velmora legge: supera %1 MiB, molto più di qualsiasi cruciverba.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>contiene «%1» alla riga %2, colonna %3; gli schemi di Velmora contengono solo le lettere dalla A alla Z.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>non contiene uno schema: %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>è danneggiato: %1. Apra una copia salvata prima del danno o richieda il file al suo autore.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n definizione non corrispondeva a nessuna parola e non è stata caricata: %1</numerusform>
            <numerusform>%n definizioni non corrispondevano a nessuna parola e non sono state caricate: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 orizzontale</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 verticale</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Cruciverba</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Definizioni</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Orizzontali</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticali</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Controlla le mie risposte</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Rivela</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Controlla casella</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Controlla parola</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Controlla cruciverba</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Rivela casella</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Rivela parola</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Rivela cruciverba</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Tutto a penna</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Stampa con le mie lettere</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Stampa vuoto</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Aiuto e tasti</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Le tue lettere, i segni e il tempo restano in questo browser, solo su questo dispositivo, finché non premi «Ricomincia».</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, lettera {index} di {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Lettera nella riga {row}, colonna {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>matita</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliata</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>rivelata</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Tutte le caselle sono già piene.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>La griglia è vuota.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>Ricominciare questo cruciverba? Tutte le lettere, i segni e il tempo verranno cancellati.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>Rivelare tutte le soluzioni di questo cruciverba?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>Lì non c’è ancora nessuna lettera da controllare.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Tutte le lettere controllate sono giuste.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Lettere sbagliate segnate: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Caselle rivelate: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Lettere a matita ripassate a penna: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Risolto in {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Scrive la lettera e avanza lungo la parola.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Vanno alla casella successiva in quella direzione.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Vanno alla parola successiva o precedente; dopo l’ultima, ai pulsanti.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Va alla parola successiva (l’«Avanti» della tastiera di un telefono).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Passa tra orizzontale e verticale, come un secondo clic o tocco sulla casella.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Svuota la casella, o quella prima se è vuota, e torna indietro.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Svuota la casella e resta.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, Fine</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Vanno alla prima o all’ultima casella della parola.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Controllano la casella, la parola.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Controlla il cruciverba.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Rivelano la casella, la parola, il cruciverba.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Attiva o disattiva la matita. Le lettere a matita sono più chiare: riscrivine una con la matita spenta, o premi «Tutto a penna», per scriverla a penna.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuna</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Rotazionale (mezzo giro)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>&amp;Quarto di giro</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>Specchio &amp;sinistra–destra</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>&amp;Diagonale</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>Specchio &amp;alto–basso</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non può essere letto (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>supera %1 MiB, molto più delle opzioni che Velmora scrive</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>non è JSON valido (riga %1: %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>contiene un array JSON ([…]), non l&apos;oggetto ({…}) delle opzioni</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>non contiene un oggetto JSON ({…}) di opzioni</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>Velmora non ha potuto leggere il suo file di opzioni %1: %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>Viene conservato come %1 e Velmora continua con le opzioni predefinite: gli elenchi di parole, le parole da non suggerire mai e le altre scelte di quel file non vengono usati. Lo ripari e lo rimetta al posto di %2 per usarle di nuovo.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>Non è stato possibile metterlo da parte (%1), quindi Velmora lo lascia com&apos;è, continua con le opzioni predefinite e mantiene le opzioni che cambia solo per questa sessione.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>Velmora non ha salvato le sue opzioni in %1: occuperebbero più dei %2 MiB che un file di opzioni può contenere. Le sue scelte valgono fino alla chiusura di Velmora.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>Velmora non ha salvato le sue opzioni in %1: %2. %3 Le sue scelte valgono fino alla chiusura di Velmora.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>sembra essere in UTF-16 senza byte order mark: salvatelo come UTF-8, o come UTF-16 con byte order mark</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>il file è più grande di %1 MB</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>Velmora non ha potuto aggiungere %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>Velmora non ha potuto aggiungere %1 a %2: finisce a metà di un carattere (è in UTF-16, due byte per carattere).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>Velmora non ha potuto aggiungere %1 a %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>non contiene elenchi di parole americani</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>non contiene elenchi di parole britannici</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>non contiene elenchi di parole canadesi</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>non contiene elenchi di parole australiani</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>non contiene elenchi di parole %1</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 non esiste (lo installa il pacchetto scowl di Debian)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>«%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>«%1» non contiene parole.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>«%1»: %n riga saltata (un carattere che non è una lettera, o un punteggio fuori da 0 a 100).</numerusform>
            <numerusform>«%1»: %n righe saltate (un carattere che non è una lettera, o un punteggio fuori da 0 a 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Alcuni elenchi di parole non hanno potuto essere usati per intero:</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>I suggerimenti e il riempimento automatico usano le parole lette.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>non ha una sezione della griglia</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>le righe della griglia non sono tutte larghe %1 caselle</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>Un file .xd non può contenere le barre tra le caselle, e questo cruciverba ne ha %1, quindi non è stato esportato nulla. Salvalo come file .ipuz o .jpz, che le conservano.</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 barra</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 barre</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillCommand</name>
    <message>
        <source>no better fill exists</source>
        <translation>non esiste un riempimento migliore</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>nessun riempimento migliore in molti tentativi</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>il riempimento che hai scelto</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>il migliore trovato nel tempo disponibile</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>La griglia è cambiata durante il riempimento automatico: il riempimento è stato scartato.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Riempi di nuovo</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Riempimento automatico</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1: punteggio minimo %2, media %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Riempito di nuovo</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Riempito</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>Non esiste alcun riempimento.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>Nessun riempimento trovato nel tempo disponibile.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Ogni casella bianca lì ha una lettera: non c’è niente da riempire.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Riempimento automatico annullato: la griglia è com’era.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>Il riempimento automatico è in corso: la griglia non accetta tasti finché non termina.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Riempi di nuovo</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Riempimento automatico</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Riempimento di nuovo di quelle caselle…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Riempimento della griglia…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>Nessun riempimento trovato finora.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>&amp;Usa questo riempimento</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Fermati ora e inserisci il miglior riempimento trovato finora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Fermati e lascia la griglia com’era</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Miglior riempimento finora: punteggio minimo %1, media %2 (%3 voci)</translation>
    </message>
</context>
<context>
    <name>velmora::ClueListModel</name>
    <message>
        <source>%1 Across</source>
        <translation>%1 orizzontale</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 verticale</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a word&apos;s number and direction, then its letters</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See %1</source>
        <extracomment>a word whose clue is another word&apos;s linked clue: &quot;See 8 Across&quot;</extracomment>
        <translation>Vedi %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Definizione corrente</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Definizioni</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Definizioni</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Scrivi la definizione di questa parola, poi premi Invio</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Orizzontali</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Definizioni orizzontali</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticali</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Definizioni verticali</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Nessuna parola</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Orizzontali</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticali</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definizioni</translation>
    </message>
</context>
<context>
    <name>velmora::ExportCommand</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Pagine web (*.htm)</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Esporta per il Web</translation>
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
        <translation>Velmora ha creato i seguenti file:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
Questi file vanno messi nella stessa directory/cartella. Il primo file è il file principale. Se lo si apre in un browser, dovrebbe comparire il cruciverba. Vuoi vedere il cruciverba ora?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>Velmora non è riuscito ad avviare l’anteprima del cruciverba su questo computer (%1), quindi il browser apre il file principale dal disco.<byte value="xd"/>
<byte value="xd"/>
Lì «Check my answers» cancella le lettere sbagliate ma non mostra alcun messaggio: il suo messaggio compare solo quando le pagine sono servite via HTTP, come da un server web.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>Impossibile aprire il browser e mostrare il file. Avvia tu il browser e apri il file  «%1».</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>Impossibile aprire il browser e mostrare il file. Avvia tu il browser e apri il file %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Riempimento: minimo %1, media %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>I punteggi delle %1 voci con tutte le caselle piene; %2 sotto %3. Fai clic per l’elenco.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>Nessuna voce sotto %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1: %2 (in nessun elenco)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>Un file .jpz</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>Un file .xd</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Cruciverba Crossword Compiler (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>Cruciverba xd (*.xd)</translation>
    </message>
    <message>
        <source>Export as .jpz</source>
        <translation>Esporta come .jpz</translation>
    </message>
    <message>
        <source>Export as .xd</source>
        <translation>Esporta come .xd</translation>
    </message>
</context>
<context>
    <name>velmora::GridCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>Casella &amp;nera</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>Una casella nera sulla casella corrente e sulle sue compagne secondo la simmetria</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Barra a &amp;destra</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Barra so&amp;tto</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>Inserimento re&amp;bus…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>Senza sc&amp;hema</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>Numera in &amp;modo standard</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>Questo cruciverba ha numeri propri.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Dimensioni della griglia</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Colonne × righe:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>Le caselle restano dove ci stanno ancora.</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;Language of the windows:</source>
        <translation>&amp;Lingua delle finestre:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>Quella del sistema (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>Velmora mostra le sue finestre nella lingua scelta qui dal prossimo avvio.</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Lingua…</translation>
    </message>
</context>
<context>
    <name>velmora::NewPuzzleDialog</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo cruciverba</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Altra dimensione</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensioni:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Colonne × righe:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>&amp;Libera: lettere scritte in una griglia vuota</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>Caselle &amp;nere e bianche</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>Si&amp;mmetria:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>&amp;Schema iniziale:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Immagine della griglia</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Griglia vuota</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Schema %1: %2 caselle nere, %3 parole</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>Lin&amp;gua del cruciverba:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>&amp;Barre (crittografico)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>Riquadro su&amp;ccessivo</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>Riquadro &amp;precedente</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>A&amp;4 (210 × 297 mm)</source>
        <translation>A&amp;4 (210 × 297 mm)</translation>
    </message>
    <message>
        <source>&amp;Letter (8.5 × 11 in)</source>
        <translation>&amp;Lettera (8,5 × 11 pollici)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>Il cruciverba &amp;e le soluzioni</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>Solo il &amp;cruciverba</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>Solo le &amp;soluzioni</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Riga per nome e data</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Cruciverba Across Lite (*.puz)</translation>
    </message>
    <message>
        <source>Export as .puz</source>
        <translation>Esporta come .puz</translation>
    </message>
</context>
<context>
    <name>velmora::PuzzleFiles</name>
    <message>
        <source>Crossword puzzles (*.ipuz)</source>
        <translation>Cruciverba (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>Salvare le modifiche al cruciverba?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>Salvare le modifiche a %1 come nuovo file .ipuz?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Salva cruciverba con nome</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Apri cruciverba</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 come %2 (riga %3, colonna %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 contiene lettere accentate, che le griglie di Velmora, dalla A alla Z, non possono contenere: %2. Aprirlo con queste lettere senza accenti? Salvandolo restano così.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Cruciverba (*.ipuz *.puz *.jpz *.xd)</translation>
    </message>
</context>
<context>
    <name>velmora::SinglePageCommand</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Pagina web (*.html)</translation>
    </message>
    <message>
        <source>Export Single Web Page</source>
        <translation>Esporta una pagina web singola</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>Velmora non è riuscito ad aprire la pagina nel browser. Apri tu %1 nel browser. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>Velmora ha creato la pagina web %1.<byte value="xd"/>
<byte value="xd"/>
Vuoi vedere la pagina ora?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Messaggi per chi risolve</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>Mostra o nascondi i messaggi che mostrano le pagine per chi risolve</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Lettere della casella</translation>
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
        <translation>%1 (esclusa)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>Lascia una casella incrociata in cui non entra nessuna parola</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>Nell’elenco di esclusione: il riempimento automatico non la usa mai (Griglia &gt; Elenchi di parole… la consente)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>Le poche parole che restano a una casella incrociata dopo aver inserito la parola: di più è più facile da completare</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Lascia</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Inserita, lascia %n parola alla sua casella incrociata più stretta</numerusform>
            <numerusform>Inserita, lascia %n parole alla sua casella incrociata più stretta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filtro: lettere contenute nella parola</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>&amp;Nascondi i vicoli ciechi</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>Nascondi le parole che lascerebbero una casella incrociata senza alcuna parola</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>Nessuna parola passa per la casella corrente.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>&amp;Inserisci in %1</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Mai qui</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>Il riempimento automatico tiene %1 fuori da %2 da ora in poi in questa sessione</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n parola</numerusform>
            <numerusform>%n parole</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Aggiungi definizioni</translation>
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
        <translation>Velmora, creatore di cruciverba</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Messaggio di benvenuto:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>Messaggio «Sbagliato»:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>Messaggio «Giusto»:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Definizioni</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Esporta web</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 Gli sviluppatori di Velmora. Libero per insegnanti e autori di cruciverba.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>A&amp;vanza dopo una lettera</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>&amp;Dimensioni…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>&amp;Simmetria</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Cerchio</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>&amp;Ombreggia</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nuovo…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;con nome…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>&amp;Proprietà…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>Aggiungi &amp;definizioni</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Esporta per il &amp;Web…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Esporta come .p&amp;uz…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Esporta una pagina web sin&amp;gola…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Antepri&amp;ma di stampa…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Esporta in PD&amp;F…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>%1[*] - Velmora</source>
        <translation>%1[*] - Velmora</translation>
    </message>
    <message>
        <source>Export as .&amp;jpz…</source>
        <translation>Esporta come .&amp;jpz…</translation>
    </message>
    <message>
        <source>Export as .&amp;xd…</source>
        <translation>Esporta come .&amp;xd…</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmInfo</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Informazioni su Velmora:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>Velmora è fatto con C++ e Qt 6. Invia segnalazioni di problemi e domande al progetto a questo indirizzo:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Versione %1, compilata il %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autore:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Diritti d’autore:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>Messaggio di &amp;benvenuto:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>Messaggio «&amp;Sbagliato»:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>Messaggio «&amp;Giusto»:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>Un messaggio lasciato vuoto è quello della finestra principale.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>contro&amp;llare caselle e parole</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>&amp;rivelare</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>usare il controllo a&amp;utomatico</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>bara&amp;re</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>vedere il &amp;cronometro</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Chi risolve può:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>Nella pagina web singola, dove «Check my answers» resta sempre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>L&amp;ingua:</translation>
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
        <translation>Elenchi di parole</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Elenchi, in ordine: il primo elenco che ha una parola le dà il punteggio</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>Aggiungi S&amp;COWL</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>Aggiungi elenco di &amp;lingua</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>L’elenco di parole Debian di un’altra lingua: le sue parole valgono %1, a meno che un elenco sopra non dia loro un punteggio</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 non è installato)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>&amp;Inglese di SCOWL:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>&amp;Nomi propri (elenchi di maiuscole e di nomi propri di SCOWL)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>Anche le voci con la maiuscola degli elenchi delle altre lingue e quelle con una maiuscola dopo la prima lettera (ABC, GHz); i sostantivi tedeschi sono sempre presi</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>Punteggio &amp;minimo:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>Non &amp;suggerire mai
(una parola per riga):</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>Lascia fuori da ogni riempimento le parole &amp;offensive (elenco di esclusione di Velmora)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Insulti e oscenità degli elenchi cuss e LDNOOBW, nella lingua di ogni elenco e in inglese (in ogni lingua per gli elenchi inglesi): il riempimento automatico non li usa mai e i suggerimenti li mostrano per ultimi</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Parole dell’elenco di esclusione che i riempimenti possono usare comunque; sono consentite anche le parole aggiunte con Griglia &gt; Aggiungi la parola al mio elenco</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>Consenti comun&amp;que
(una parola per riga):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>Per quanto tempo il riempimento automatico cerca un riempimento migliore prima di fermarsi al migliore trovato</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>&amp;Tempo del riempimento automatico:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — impossibile leggere: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Elenchi di parole (*.txt *.dict *.lst);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Aggiungi elenco di parole</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln parola</numerusform>
            <numerusform>%Ln parole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln riga saltata</numerusform>
            <numerusform>, %Ln righe saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln voce scartata (restava un carattere fuori da A a Z)</numerusform>
            <numerusform>, %Ln voci scartate (restava un carattere fuori da A a Z)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>Riempimento &amp;automatico</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>&amp;Riempi di nuovo</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>Riempi di nuovo le caselle dell’ultimo riempimento automatico, con altre parole dove la griglia lo consente</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>Aggiungi la &amp;parola al mio elenco</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>&amp;Elenchi di parole…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Suggerimenti</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>Il riempimento automatico tiene %1 fuori da %2 per il resto di questa sessione.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>Il riempimento automatico riempie le caselle bianche di una griglia con caselle nere.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>Gli elenchi di parole sono ancora in lettura: riprova tra un momento.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Ogni casella bianca lì ha una lettera: non c’è niente da riempire.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>«Riempi di nuovo» riempie di nuovo le caselle dell’ultimo riempimento automatico, ma ognuna è stata modificata da allora, oppure non è ancora stato eseguito alcun riempimento automatico.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 ora è nel tuo elenco (%2).</translation>
    </message>
</context>
</TS>
