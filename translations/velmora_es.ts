<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>No existe ningún relleno: la única palabra de las listas que cabe en %1 (%2) no lleva a ningún relleno.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>No existe ningún relleno: ninguna de las %1 palabras de las listas que caben en %2 (%3) lleva a un relleno.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>No existe ningún relleno: ninguna palabra de las listas cabe en %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>No se encontró ningún relleno en %1 s. El hueco más difícil fue %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Más tiempo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>&amp;Ir al primero</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>no se pudo iniciar el programa que abre los documentos, %1 (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>el programa que abre los documentos, %1, se detuvo por la señal %2</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>el programa que abre los documentos, %1, falló (estado de salida %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>&amp;Conservarlos en las casillas sin cambios</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>&amp;Numerarlo de forma estándar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>Error de E/S %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>Ha modificado la cuadrícula desde que escribió las definiciones. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>No ha escrito todas las definiciones. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>Este crucigrama es sin diagrama: las tres páginas web mostrarían sus casillas negras a quien lo resuelve. Expórtelo con Archivo &gt; Exportar una página web sola…, donde cada casilla es un recuadro y quien resuelve encuentra las casillas negras.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 de %1 palabras no tiene definición</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 de %2 palabras no tienen definición</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>los círculos de %n casilla</numerusform>
            <numerusform>los círculos de %n casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>el sombreado de %n casilla</numerusform>
            <numerusform>el sombreado de %n casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>la lista de definiciones «%1» (%n definición)</numerusform>
            <numerusform>la lista de definiciones «%1» (%n definiciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 no puede contener todo lo que tiene este crucigrama: se omitirá %2. ¿Exportarlo de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>los números propios del crucigrama (de %n casilla)</numerusform>
            <numerusform>los números propios del crucigrama (de %n casillas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>la etiqueta de %n definición</numerusform>
            <numerusform>las etiquetas de %n definiciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>no es un archivo de crucigrama que Velmora lea: es %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>Velmora lee archivos .ipuz, .puz de Across Lite, .jpz (Crossword Compiler) y .xd.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>un archivo de texto de Exolve</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>un archivo .cfp (el formato propio de CrossFire)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>un archivo XML que no es un crucigrama</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>un archivo XML que no es un crucigrama que Velmora lea (su elemento exterior es &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>1 archivo más</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>%1 archivos más</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>un archivo zip que contiene %1 y ningún crucigrama .jpz</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>un acróstico</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>un crucigrama cifrado (sus casillas tienen números que descifrar)</translation>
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
        <translation>una sopa de letras</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>un autodefinido de encaje</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>un autodefinido</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>un pasatiempo del tipo «%1»</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>es un pasatiempo de otro tipo que un crucigrama: %1. Velmora solo abre crucigramas.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>no tiene permiso para cambiar ese archivo</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Elija otro nombre o una carpeta propia.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>no tiene permiso para escribir en esa carpeta</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Elija una carpeta propia, como su carpeta Documentos.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>ese disco es de solo lectura</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Elija una carpeta en otro disco.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Libere espacio en él o elija otro disco.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>ha usado todo el espacio que puede usar en ese disco</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>el archivo sería más grande de lo que este equipo le permite escribir</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Elija otro disco.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>esa carpeta no existe</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Elija otra carpeta.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>hay un archivo donde debería estar una carpeta de su ruta</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Elija otro nombre.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>el disco informó de un fallo</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Compruebe el disco o elija otro.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>no tiene permiso para leer ese archivo</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Pida a su propietario que se lo comparta o abra una copia.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Compruebe su nombre y su carpeta.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>es una carpeta, no un archivo de crucigrama</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Elija un archivo de crucigrama que contenga.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Compruebe su nombre.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Compruebe el disco o abra una copia de otro lugar.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>Velmora no pudo guardar %1 en %2</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>Velmora no pudo escribir %1 en %2</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>Velmora no pudo abrir %1 en %2</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (error de E/S %1: %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>Velmora solo escribe a través de un enlace cuando el enlace y el archivo al que lleva son suyos.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>es un enlace que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>pasa por %1, un enlace que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>es un enlace a %1, que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es un enlace a %1, que no existe</translation>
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
        <translation>Palabras: %1 horizontales, %2 verticales</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, media %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>casillas negras: %1 (%2 %)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>vacías: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>sin cruce: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>de dos letras: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>repetidas: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Palabras horizontales: %1, verticales: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Longitud media de las palabras: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Casillas negras: %1 (%2 % de las casillas)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>Casillas blancas sin letra: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Casillas sin cruce (en una sola palabra): %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Palabras de dos letras: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Palabras que aparecen más de una vez: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>barras: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>jeroglífico: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Barras: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Casillas jeroglífico (varias letras): %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 horizontal «%2»</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 vertical «%2»</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n pista no corresponde a ninguna palabra de la cuadrícula: %1. Guardar la conserva tal cual en el archivo; el editor de pistas y las exportaciones la omiten.</numerusform>
            <numerusform>%n pistas no corresponden a ninguna palabra de la cuadrícula: %1. Guardar las conserva tal cual en el archivo; el editor de pistas y las exportaciones las omiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>es un archivo ipuz de otro tipo de pasatiempo, no un crucigrama; Velmora solo abre crucigramas.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>sus dimensiones no son un ancho y un alto</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>su solución no es una lista de filas</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>la fila %1, columna %2 es una casilla blanca en el crucigrama pero una casilla negra en la solución</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>su crucigrama es de %1 × %2, pero su crucigrama tiene %n fila</numerusform>
            <numerusform>su crucigrama es de %1 × %2, pero su crucigrama tiene %n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>su crucigrama es de %1 × %2, pero la fila %3 de su crucigrama no es una lista de casillas</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>su crucigrama es de %1 × %2, pero la fila %3 de su crucigrama tiene %n casilla</numerusform>
            <numerusform>su crucigrama es de %1 × %2, pero la fila %3 de su crucigrama tiene %n casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>su crucigrama es de %1 × %2, pero su solución tiene %n fila</numerusform>
            <numerusform>su crucigrama es de %1 × %2, pero su solución tiene %n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>su crucigrama es de %1 × %2, pero la fila %3 de su solución no es una lista de casillas</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>su crucigrama es de %1 × %2, pero la fila %3 de su solución tiene %n casilla</numerusform>
            <numerusform>su crucigrama es de %1 × %2, pero la fila %3 de su solución tiene %n casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>sus dimensiones dicen %1 × %2, pero su crucigrama tiene %n fila</numerusform>
            <numerusform>sus dimensiones dicen %1 × %2, pero su crucigrama tiene %n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>sus dimensiones dicen %1 × %2, pero la fila %3 de su crucigrama no es una lista de casillas</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>sus dimensiones dicen %1 × %2, pero la fila %3 de su crucigrama tiene %n casilla</numerusform>
            <numerusform>sus dimensiones dicen %1 × %2, pero la fila %3 de su crucigrama tiene %n casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>sus dimensiones dicen %1 × %2, pero su solución tiene %n fila</numerusform>
            <numerusform>sus dimensiones dicen %1 × %2, pero su solución tiene %n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>sus dimensiones dicen %1 × %2, pero la fila %3 de su solución no es una lista de casillas</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>sus dimensiones dicen %1 × %2, pero la fila %3 de su solución tiene %n casilla</numerusform>
            <numerusform>sus dimensiones dicen %1 × %2, pero la fila %3 de su solución tiene %n casillas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>tiene definiciones escritas en sus casillas (fila %1, columna %2), como un autodefinido; las cuadrículas de Velmora solo tienen letras y casillas negras.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>su XML se corta en la línea %1 (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>no contiene ningún crucigrama</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>su crucigrama no tiene &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>el ancho y el alto de su cuadrícula no son números enteros mayores que 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>su directorio zip está cortado</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>es un archivo zip repartido en varios discos, que Velmora no lee. Descomprímalo y abra el archivo .jpz que contiene.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>es un archivo zip del tipo grande (ZIP64), que Velmora no lee; ningún crucigrama lo necesita. Descomprímalo y abra el archivo .jpz que contiene.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>el crucigrama que contiene está cortado</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>el crucigrama que contiene no se descomprime al tamaño que indica su directorio</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>es un archivo zip con %1 crucigramas (%2); Velmora abre un crucigrama cada vez. Descomprímalo y ábralos uno por uno.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>es un archivo zip cuyo crucigrama %1 está protegido con contraseña, que Velmora no puede desbloquear. Descomprímalo con su contraseña y abra el archivo .jpz que contiene.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>es un archivo zip que comprime su crucigrama %1 de una forma que Velmora no lee (método %2). Descomprímalo y abra el archivo .jpz que contiene.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>es un archivo zip cuyo crucigrama se descomprime en más de %1 MiB, mucho más que cualquier crucigrama.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>la suma de comprobación del crucigrama que contiene no coincide</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 no existe (lo instala el paquete de Debian %2)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>¡Bienvenido! Haga clic en cada casilla para escribir letras en el crucigrama y pulse el botón «Comprobar mis respuestas» para ver si ha acertado. Si se atasca, pulse el botón «Pista» para obtener una letra gratis.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>¡Lo siento! Aún hay errores. Las letras incorrectas se han borrado. ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Muy bien!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>la carpeta %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>ningún archivo %1 en %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 pertenece a otro usuario, %2; Velmora solo carga módulos que le pertenecen a usted o a root, en carpetas que le pertenecen a usted o a root</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>otros usuarios pueden modificar %1; Velmora solo carga módulos que nadie más puede modificar ni sustituir</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 no es una carpeta normal</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>No se puede leer %1 (error de E/S %2: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>el módulo %1 no es el que usa esta versión de Velmora</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>Velmora no pudo cargar su módulo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>Velmora no pudo imprimir el crucigrama en la impresora «%1». Compruebe que está encendida, conectada y con papel, y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Horizontales</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged.</source>
        <translation>está codificado y ninguna de las 10 000 claves de cuatro cifras lo descodifica; puede estar dañado.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 puede estar dañado: sus sumas de comprobación no coinciden con su contenido. ¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 estaba codificado: Velmora encontró su clave de cuatro cifras, %2, y descodificó la solución. Sus exportaciones no están codificadas.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>su casilla de jeroglífico en la fila %1, columna %2 no tiene letras en su tabla de jeroglíficos</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>se corta en mitad de su cabecera</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>es de %1 × %2</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>se corta en mitad de su solución</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>se corta en mitad de su cuadrícula del jugador</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>se corta en mitad de su título</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>se corta en mitad de su autor</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>se corta en mitad de su copyright</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>se corta en mitad de sus pistas</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>se corta en mitad de sus notas</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>pista %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>Estos caracteres no se pueden guardar en un archivo .puz y se escribirán como «?»: %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n casilla blanca aún no tiene letra.</numerusform>
            <numerusform>%n casillas blancas aún no tienen letra.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Escriba primero las respuestas en la cuadrícula.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>La cuadrícula no tiene letras, así que no hay crucigrama que imprimir</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>La cuadrícula no tiene letras, así que no hay crucigrama que exportar</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>casilla negra</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>simetría</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>tamaño</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>sombreado</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>propiedades</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>definición</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>definiciones</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>La impresora no pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Crucigrama</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>No se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>No se pudieron imprimir las páginas</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>no es un archivo de crucigrama que Velmora lea: no es un archivo .ipuz (JSON), .puz de Across Lite, .jpz (Crossword Compiler) ni .xd.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>es un crucigrama de %1 × %2; las cuadrículas de Velmora son como máximo de %3 × %3.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>no es un archivo de crucigrama que Velmora lea: ocupa más de %1 MiB, mucho más que cualquier crucigrama.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>contiene «%1» en la fila %2, columna %3; las cuadrículas de Velmora solo admiten las letras de la A a la Z.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>no contiene ninguna cuadrícula: %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>está dañado: %1. Abra una copia guardada antes de que se dañara o pida de nuevo el archivo a su autor.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n pista no correspondía a ninguna palabra y no se cargó: %1</numerusform>
            <numerusform>%n pistas no correspondían a ninguna palabra y no se cargaron: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 vertical</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Crucigrama</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontales</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Comprobar mis respuestas</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Comprobar casilla</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Comprobar palabra</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Comprobar crucigrama</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Comprobación automática</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Revelar casilla</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Revelar palabra</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Revelar crucigrama</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Todo a tinta</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Imprimir con mis letras</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Imprimir en blanco</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Ayuda y teclas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Sus letras, marcas y tiempo se guardan en este navegador, solo en este dispositivo, hasta que pulse «Empezar de nuevo».</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, letra {index} de {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Letra en la fila {row}, columna {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>lápiz</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>revelada</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Todas las casillas ya están llenas.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>La cuadrícula está vacía.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>¿Empezar de nuevo este crucigrama? Se borrarán todas las letras, las marcas y el tiempo.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>¿Revelar todas las respuestas de este crucigrama?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>Aún no hay ninguna letra que comprobar ahí.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Todas las letras comprobadas son correctas.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Letras incorrectas marcadas: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Casillas reveladas: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Letras a lápiz pasadas a tinta: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Resuelto en {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A a Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Escribe la letra y avanza por la palabra.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Van a la casilla siguiente en ese sentido.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Van a la palabra siguiente o anterior; tras la última, a los botones.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Va a la palabra siguiente (el «Siguiente» del teclado de un móvil).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Cambia entre horizontal y vertical, como un segundo clic o toque en la casilla.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Vacía la casilla, o la anterior si está vacía, y retrocede.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Vacía la casilla y se queda.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Van a la primera o a la última casilla de la palabra.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Comprueban la casilla, la palabra.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Comprueba el crucigrama.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Revelan la casilla, la palabra, el crucigrama.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Activa o desactiva el lápiz. Las letras a lápiz son más claras: escriba una de nuevo con el lápiz desactivado, o pulse «Todo a tinta», para escribirla a tinta.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Rotacional (media vuelta)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>Cuarto de &amp;vuelta</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>Espejo &amp;izquierda–derecha</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>Espejo &amp;diagonal</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>Espejo arriba–a&amp;bajo</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>ocupa más de %1 MiB, mucho más que las opciones que escribe Velmora</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>no es JSON válido (línea %1: %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>contiene una matriz JSON ([…]), no el objeto ({…}) de opciones</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>no contiene ningún objeto JSON ({…}) de opciones</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>Velmora no pudo leer su archivo de opciones %1: %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>Se conserva como %1, y Velmora sigue con sus opciones predeterminadas: las listas de palabras, las palabras que nunca se sugieren y las demás opciones de ese archivo no se usan. Repárelo y vuelva a ponerlo en lugar de %2 para usarlas de nuevo.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>No se pudo apartar (%1), así que Velmora lo deja como está, sigue con sus opciones predeterminadas y guarda las opciones que cambie solo durante esta sesión.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>Velmora no guardó sus opciones en %1: ocuparían más de los %2 MiB que puede contener un archivo de opciones. Sus elecciones valen hasta que Velmora se cierre.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>Velmora no guardó sus opciones en %1: %2. %3 Sus elecciones valen hasta que Velmora se cierre.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>parece estar en UTF-16 sin marca de orden de bytes: guárdela como UTF-8, o como UTF-16 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>Velmora no pudo añadir %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>Velmora no pudo añadir %1 a %2: termina en mitad de un carácter (está en UTF-16, dos bytes por carácter).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>Velmora no pudo añadir %1 a %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>no contiene listas de palabras estadounidenses</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>no contiene listas de palabras británicas</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>no contiene listas de palabras canadienses</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>no contiene listas de palabras australianas</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>no contiene listas de palabras %1</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 no existe (lo instala el paquete scowl de Debian)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>«%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>«%1» no contiene ninguna palabra.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>«%1»: se omitió %n línea (un carácter que no es una letra, o una puntuación fuera de 0 a 100).</numerusform>
            <numerusform>«%1»: se omitieron %n líneas (un carácter que no es una letra, o una puntuación fuera de 0 a 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Algunas listas de palabras no se pudieron usar completas:</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>Las sugerencias y Autorrellenar usan las palabras que se leyeron.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>no tiene sección de cuadrícula</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>las filas de su cuadrícula no tienen todas %1 casillas de ancho</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>Un archivo .xd no puede contener las barras entre casillas, y este crucigrama tiene %1, así que no se exportó nada. Guárdelo como archivo .ipuz o .jpz, que las conservan.</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 barra</translation>
    </message>
    <message>
        <source>%1 bars</source>
        <translation>%1 barras</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillCommand</name>
    <message>
        <source>no better fill exists</source>
        <translation>no existe un relleno mejor</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>no apareció un relleno mejor en muchos intentos</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>el relleno que eligió</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>el mejor encontrado en el tiempo</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>La cuadrícula cambió mientras se ejecutaba el autorrelleno: el relleno se descartó.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Rellenar de nuevo</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Autorrellenar</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1: puntuación mínima %2, media %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Rellenado de nuevo</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rellenado</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>No existe ningún relleno.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>No se encontró ningún relleno en el tiempo.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Todas las casillas blancas ya tienen letra: no hay nada que rellenar.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Autorrelleno cancelado: la cuadrícula está como estaba.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>El autorrelleno está en marcha: la cuadrícula no acepta teclas hasta que termine.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Rellenar de nuevo</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Autorrellenar</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Rellenando esas casillas de nuevo…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Rellenando la cuadrícula…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>Aún no se ha encontrado ningún relleno.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>&amp;Usar este relleno</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Detenerse ahora y colocar el mejor relleno encontrado hasta el momento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Detenerse y dejar la cuadrícula como estaba</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Mejor relleno hasta ahora: puntuación mínima %1, media %2 (%3 entradas)</translation>
    </message>
</context>
<context>
    <name>velmora::ClueListModel</name>
    <message>
        <source>%1 Across</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a word&apos;s number and direction, then its letters</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>See %1</source>
        <extracomment>a word whose clue is another word&apos;s linked clue: &quot;See 8 Across&quot;</extracomment>
        <translation>Véase %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Definición actual</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Definiciones</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Escriba la definición de esta palabra y pulse Intro</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontales</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Definiciones horizontales</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Definiciones verticales</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Ninguna palabra</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Horizontales</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definiciones</translation>
    </message>
</context>
<context>
    <name>velmora::ExportCommand</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Páginas web (*.htm)</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Exportar a la Web</translation>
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
        <translation>Velmora ha creado los siguientes archivos:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
Estos archivos deben estar en el mismo directorio/carpeta. El primer archivo es el archivo raíz. Si se abre en un navegador, debería aparecer el crucigrama. ¿Desea ver el crucigrama ahora?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>Velmora no pudo iniciar su vista previa del crucigrama en este equipo (%1), así que el navegador abre el archivo raíz desde el disco.<byte value="xd"/>
<byte value="xd"/>
Allí, «Check my answers» borra las letras incorrectas pero no muestra ningún mensaje: su mensaje solo aparece cuando las páginas se sirven por HTTP, como desde un servidor web.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>No se puede abrir el navegador y mostrar el archivo. Inicie usted mismo el navegador y abra el archivo  «%1».</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>No se puede abrir el navegador y mostrar el archivo. Inicie usted mismo el navegador y abra el archivo %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Relleno: mínima %1, media %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>Las puntuaciones de las %1 entradas con letra en todas sus casillas; %2 por debajo de %3. Haga clic para ver la lista.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>Ninguna entrada por debajo de %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1: %2 (en ninguna lista)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>Un archivo .jpz</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>Un archivo .xd</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Crucigramas de Crossword Compiler (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>Crucigramas xd (*.xd)</translation>
    </message>
    <message>
        <source>Export as .jpz</source>
        <translation>Exportar como .jpz</translation>
    </message>
    <message>
        <source>Export as .xd</source>
        <translation>Exportar como .xd</translation>
    </message>
</context>
<context>
    <name>velmora::GridCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>Casilla ne&amp;gra</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>Una casilla negra en la casilla actual y en sus compañeras según la simetría</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Barra a la &amp;derecha</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Barra de&amp;bajo</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>&amp;Entrada de rebus…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>Sin &amp;diagrama</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>Numerar de &amp;forma estándar</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>Este crucigrama tiene números propios.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Columnas × filas:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>Las casillas se conservan donde aún caben.</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language of the windows:</source>
        <translation>&amp;Idioma de las ventanas:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>El del sistema (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>Velmora muestra sus ventanas en el idioma elegido aquí a partir de su próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Idioma…</translation>
    </message>
</context>
<context>
    <name>velmora::NewPuzzleDialog</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo crucigrama</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Otro tamaño</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Columnas × filas:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>&amp;Libre: letras escritas en una cuadrícula vacía</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>Casillas &amp;negras y blancas</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>Si&amp;metría:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>&amp;Patrón inicial:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Imagen de la cuadrícula</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Cuadrícula vacía</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Patrón %1: %2 casillas negras, %3 palabras</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>&amp;Idioma del crucigrama:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>&amp;Barras (críptico)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>Panel si&amp;guiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>Panel &amp;anterior</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>A&amp;4 (210 × 297 mm)</source>
        <translation>A&amp;4 (210 × 297 mm)</translation>
    </message>
    <message>
        <source>&amp;Letter (8.5 × 11 in)</source>
        <translation>Car&amp;ta (8,5 × 11 pulg.)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>El crucigrama &amp;y sus soluciones</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>Solo el &amp;crucigrama</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>Solo las &amp;soluciones</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Línea para nombre y fecha</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Crucigramas de Across Lite (*.puz)</translation>
    </message>
    <message>
        <source>Export as .puz</source>
        <translation>Exportar como .puz</translation>
    </message>
</context>
<context>
    <name>velmora::PuzzleFiles</name>
    <message>
        <source>Crossword puzzles (*.ipuz)</source>
        <translation>Crucigramas (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>¿Guardar los cambios del crucigrama?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>¿Guardar los cambios de %1 como un nuevo archivo .ipuz?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Guardar crucigrama como</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir crucigrama</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 como %2 (fila %3, columna %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 contiene letras con acentos, que las cuadrículas de Velmora, de la A a la Z, no pueden contener: %2. ¿Abrirlo con esas letras sin sus acentos? Al guardarlo se quedan así.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Crucigramas (*.ipuz *.puz *.jpz *.xd)</translation>
    </message>
</context>
<context>
    <name>velmora::SinglePageCommand</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Página web (*.html)</translation>
    </message>
    <message>
        <source>Export Single Web Page</source>
        <translation>Exportar una sola página web</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>Velmora no pudo abrir la página en su navegador. Abra usted mismo %1 en su navegador. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>Velmora ha creado la página web %1.<byte value="xd"/>
<byte value="xd"/>
¿Desea ver la página ahora?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Mensajes del crucigrama</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>Mostrar u ocultar los mensajes que muestran las páginas del crucigrama</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Letras de la casilla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionModel</name>
    <message>
        <source>%1 (excluded)</source>
        <translation>%1 (excluida)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>Deja un hueco cruzado en el que no cabe ninguna palabra</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>En la lista de exclusión: el autorrelleno nunca la usa (Cuadrícula &gt; Listas de palabras… la permite)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>Las pocas palabras que le quedan a un hueco cruzado una vez colocada la palabra: más es más fácil de terminar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Deja</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Colocada, deja %n palabra a su hueco cruzado más ajustado</numerusform>
            <numerusform>Colocada, deja %n palabras a su hueco cruzado más ajustado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filtro: letras que contiene la palabra</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>&amp;Ocultar callejones sin salida</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>Ocultar las palabras que dejarían un hueco cruzado sin ninguna palabra</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>Ninguna palabra pasa por la casilla actual.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>&amp;Colocar en %1</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Nunca aquí</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>El autorrelleno deja %1 fuera de %2 a partir de ahora en esta sesión</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Añadir definiciones</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Velmora, creador de crucigramas</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Mensaje de bienvenida:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>Mensaje «Incorrecto»:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>Mensaje «Correcto»:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Exportar web</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 El equipo de Velmora. Libre para docentes y crucigramistas.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>&amp;Avanzar tras una letra</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>&amp;Tamaño…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>&amp;Simetría</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Círculo</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>Somb&amp;rear</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nuevo…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>&amp;Propiedades…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>Añadir &amp;definiciones</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Exportar a la &amp;Web…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Exportar como .p&amp;uz…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Exportar una página web so&amp;la…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar a PD&amp;F…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>Inf&amp;ormación</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1[*] - Velmora</source>
        <translation>%1[*] - Velmora</translation>
    </message>
    <message>
        <source>Export as .&amp;jpz…</source>
        <translation>Exportar como .&amp;jpz…</translation>
    </message>
    <message>
        <source>Export as .&amp;xd…</source>
        <translation>Exportar como .&amp;xd…</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmInfo</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Información sobre Velmora:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>Velmora está hecho con C++ y Qt 6. Envíe los informes de problemas y las preguntas al proyecto a esta dirección:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Versión %1, compilada el %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Derechos de autor:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>Mensaje de &amp;bienvenida:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>Mensaje «&amp;Incorrecto»:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>Mensaje «C&amp;orrecto»:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>Un mensaje que se deja vacío es el de la ventana principal.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>co&amp;mprobar casillas y palabras</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>&amp;revelar</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>usar la comprobación a&amp;utomática</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>&amp;hacer trampa</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>ver el &amp;cronómetro</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Quienes resuelven pueden:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>En la página web única, donde «Check my answers» siempre está.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lengua:</translation>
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
        <translation>Listas de palabras</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Listas, en orden: la primera lista que tiene una palabra le da su puntuación</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>Añadir S&amp;COWL</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>Añadir lista de &amp;idioma</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>La lista de palabras de Debian de otro idioma: sus palabras puntúan %1 salvo que una lista superior les dé una puntuación</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 no está instalado)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>In&amp;glés de SCOWL:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>&amp;Nombres propios (listas de mayúsculas y de nombres propios de SCOWL)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>También las entradas con mayúscula de las listas de otros idiomas y las que tienen una mayúscula tras su primera letra (ABC, GHz); los sustantivos alemanes se toman siempre</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>Puntuación &amp;mínima:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>No suge&amp;rir nunca
(una palabra por línea):</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>Dejar las palabras &amp;ofensivas fuera de todo relleno (lista de exclusión de Velmora)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Insultos y obscenidades de las listas cuss y LDNOOBW, del idioma de cada lista y del inglés (de todos los idiomas para las listas inglesas): el autorrelleno nunca los usa y las sugerencias los muestran al final</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Palabras de la lista de exclusión que los rellenos pueden usar de todos modos; las palabras que añada con Cuadrícula &gt; Añadir la palabra a mi lista también se permiten</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>&amp;Permitir de todos modos
(una palabra por línea):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>Cuánto tiempo busca el autorrelleno un relleno mejor antes de detenerse con el mejor que encontró</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>&amp;Tiempo de autorrelleno:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — no se puede leer: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Listas de palabras (*.txt *.dict *.lst);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Añadir lista de palabras</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln línea omitida</numerusform>
            <numerusform>, %Ln líneas omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln entrada descartada (quedaba un carácter fuera de A a Z)</numerusform>
            <numerusform>, %Ln entradas descartadas (quedaba un carácter fuera de A a Z)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>&amp;Autorrellenar</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>Rellenar de &amp;nuevo</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>Rellenar de nuevo las casillas del último autorrelleno, con otras palabras donde la cuadrícula lo permita</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>Añadir la &amp;palabra a mi lista</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>&amp;Listas de palabras…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Sugerencias</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>El autorrelleno deja %1 fuera de %2 durante el resto de esta sesión.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>El autorrelleno rellena las casillas blancas de una cuadrícula con casillas negras.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>Las listas de palabras aún se están leyendo: inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Todas las casillas blancas ya tienen letra: no hay nada que rellenar.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>«Rellenar de nuevo» rellena otra vez las casillas del último autorrelleno, pero todas han cambiado desde entonces, o aún no se ha ejecutado ningún autorrelleno.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 ya está en su lista (%2).</translation>
    </message>
</context>
</TS>
