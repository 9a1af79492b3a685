<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>Não existe preenchimento: a única palavra das listas que cabe em %1 (%2) não leva a um preenchimento.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>Não existe preenchimento: nenhuma das %1 palavras das listas que cabem em %2 (%3) leva a um preenchimento.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>Não existe preenchimento: nenhuma palavra das listas cabe em %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>Nenhum preenchimento encontrado em %1 s. A posição mais difícil foi %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Mais tempo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>&amp;Ir para o primeiro</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>o programa que abre documentos, %1, não pôde ser iniciado (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>o programa que abre documentos, %1, foi parado pelo sinal %2</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>o programa que abre documentos, %1, falhou (código de saída %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>&amp;Manter nas casas inalteradas</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>&amp;Numerar do jeito padrão</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>Erro de E/S %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>Você alterou a grade depois de digitar as dicas. Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>Você não digitou todas as dicas. Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>Esta cruzadinha é sem diagrama: as três páginas web mostrariam as casas pretas a quem resolve. Exporte-a com Arquivo &gt; Exportar uma só página web…, onde cada casa é um quadrado e quem resolve encontra as casas pretas.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 de %1 palavras não tem dica</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 de %2 palavras não têm dica</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>os círculos de %n casa</numerusform>
            <numerusform>os círculos de %n casas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>o sombreado de %n casa</numerusform>
            <numerusform>o sombreado de %n casas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>a lista de dicas “%1” (%n dica)</numerusform>
            <numerusform>a lista de dicas “%1” (%n dicas)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 não comporta tudo o que esta cruzadinha tem: %2 ficará de fora. Exportar mesmo assim?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>os números próprios da cruzadinha (de %n casa)</numerusform>
            <numerusform>os números próprios da cruzadinha (de %n casas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>o rótulo de %n dica</numerusform>
            <numerusform>os rótulos de %n dicas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>não é um arquivo de palavras cruzadas que o Velmora lê: é %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>O Velmora lê arquivos .ipuz, .puz do Across Lite, .jpz (Crossword Compiler) e .xd.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>um arquivo de texto do Exolve</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>um arquivo .cfp (o formato próprio do CrossFire)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>um arquivo XML que não é uma cruzadinha</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>um arquivo XML que não é uma cruzadinha que o Velmora lê (seu elemento externo é &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>mais 1 arquivo</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>mais %1 arquivos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>um arquivo zip com %1 e nenhuma cruzadinha .jpz</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>um acróstico</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>uma cruzadinha codificada (suas casas têm números para decifrar)</translation>
    </message>
    <message>
        <source>a sudoku</source>
        <translation>um sudoku</translation>
    </message>
    <message>
        <source>a kakuro</source>
        <translation>um kakuro</translation>
    </message>
    <message>
        <source>a word search</source>
        <translation>um caça-palavras</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>uma cruzadinha de encaixe</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>uma cruzadinha direta</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>um passatempo do tipo “%1”</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>é um passatempo de outro tipo que não palavras cruzadas: %1. O Velmora só abre palavras cruzadas.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>você não tem permissão para alterar esse arquivo</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Escolha outro nome ou uma pasta sua.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>você não tem permissão para gravar nessa pasta</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Escolha uma pasta sua, como a pasta Documentos.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>esse disco é somente leitura</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Escolha uma pasta em outro disco.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Libere espaço nele ou escolha outro disco.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>você usou todo o espaço que pode usar nesse disco</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>o arquivo seria maior do que este computador permite gravar</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Escolha outro disco.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>essa pasta não existe</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Escolha outra pasta.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>há um arquivo onde deveria estar uma pasta do caminho</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Escolha outro nome.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Escolha um nome mais curto.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>o disco relatou uma falha</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Verifique o disco ou escolha outro.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>você não tem permissão para ler esse arquivo</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Peça ao dono que o compartilhe com você ou abra uma cópia dele.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Verifique o nome e a pasta.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>isso é uma pasta, não um arquivo de cruzadinha</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Escolha um arquivo de cruzadinha dentro dela.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Verifique o nome.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Verifique o disco ou abra uma cópia de outro lugar.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>O Velmora não conseguiu salvar %1 em %2</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>O Velmora não conseguiu gravar %1 em %2</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>O Velmora não conseguiu abrir %1 em %2</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (erro de E/S %1: %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>O Velmora só grava por meio de um link quando o link e o arquivo ao qual ele leva são seus.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>é um link que pertence a outro usuário</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>passa por %1, um link que pertence a outro usuário</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>é um link para %1, que pertence a outro usuário</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>é um link para %1, que não existe</translation>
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
        <translation>Palavras: %1 horizontais, %2 verticais</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, média %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>casas pretas: %1 (%2%)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>vazias: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>sem cruzamento: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>de duas letras: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>repetidas: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Palavras horizontais: %1, verticais: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Comprimento médio das palavras: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Casas pretas: %1 (%2% das casas)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>Casas brancas sem letra: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Casas sem cruzamento (em uma só palavra): %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Palavras de duas letras: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Palavras que aparecem mais de uma vez: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>barras: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>rébus: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Barras: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Casas rébus (várias letras): %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>Ocorreu uma falha inesperada</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 horizontal “%2”</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 vertical “%2”</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n dica não corresponde a nenhuma palavra da grade: %1. Salvar a mantém no arquivo como está; o editor de dicas e as exportações a deixam de fora.</numerusform>
            <numerusform>%n dicas não correspondem a nenhuma palavra da grade: %1. Salvar as mantém no arquivo como estão; o editor de dicas e as exportações as deixam de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>é um arquivo ipuz de outro tipo de passatempo, não uma cruzadinha; o Velmora só abre palavras cruzadas.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>suas dimensões não são uma largura e uma altura</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>sua solução não é uma lista de linhas</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>a linha %1, coluna %2 é uma casa branca no passatempo, mas uma casa preta na solução</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>seu passatempo é %1 × %2, mas seu passatempo tem %n linha</numerusform>
            <numerusform>seu passatempo é %1 × %2, mas seu passatempo tem %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>seu passatempo é %1 × %2, mas a linha %3 do seu passatempo não é uma lista de casas</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>seu passatempo é %1 × %2, mas a linha %3 do seu passatempo tem %n casa</numerusform>
            <numerusform>seu passatempo é %1 × %2, mas a linha %3 do seu passatempo tem %n casas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>seu passatempo é %1 × %2, mas sua solução tem %n linha</numerusform>
            <numerusform>seu passatempo é %1 × %2, mas sua solução tem %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>seu passatempo é %1 × %2, mas a linha %3 da sua solução não é uma lista de casas</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>seu passatempo é %1 × %2, mas a linha %3 da sua solução tem %n casa</numerusform>
            <numerusform>seu passatempo é %1 × %2, mas a linha %3 da sua solução tem %n casas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>suas dimensões indicam %1 × %2, mas seu passatempo tem %n linha</numerusform>
            <numerusform>suas dimensões indicam %1 × %2, mas seu passatempo tem %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>suas dimensões indicam %1 × %2, mas a linha %3 do seu passatempo não é uma lista de casas</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>suas dimensões indicam %1 × %2, mas a linha %3 do seu passatempo tem %n casa</numerusform>
            <numerusform>suas dimensões indicam %1 × %2, mas a linha %3 do seu passatempo tem %n casas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>suas dimensões indicam %1 × %2, mas sua solução tem %n linha</numerusform>
            <numerusform>suas dimensões indicam %1 × %2, mas sua solução tem %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>suas dimensões indicam %1 × %2, mas a linha %3 da sua solução não é uma lista de casas</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>suas dimensões indicam %1 × %2, mas a linha %3 da sua solução tem %n casa</numerusform>
            <numerusform>suas dimensões indicam %1 × %2, mas a linha %3 da sua solução tem %n casas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>tem dicas escritas nas casas (linha %1, coluna %2), como uma cruzadinha direta; as grades do Velmora só têm letras e casas pretas.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>seu XML para na linha %1 (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>não contém nenhuma cruzadinha</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>sua cruzadinha não tem &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>a largura e a altura da grade não são números inteiros acima de 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>seu diretório zip está cortado</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>é um arquivo zip dividido em vários discos, que o Velmora não lê. Descompacte-o e abra o arquivo .jpz que ele contém.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>é um arquivo zip do tipo grande (ZIP64), que o Velmora não lê; nenhuma cruzadinha precisa disso. Descompacte-o e abra o arquivo .jpz que ele contém.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>a cruzadinha que ele contém está cortada</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>a cruzadinha que ele contém não descompacta no tamanho que o diretório indica</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>é um arquivo zip com %1 cruzadinhas (%2); o Velmora abre uma cruzadinha por vez. Descompacte-o e abra-as uma a uma.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>é um arquivo zip cuja cruzadinha %1 está protegida por senha, que o Velmora não pode desbloquear. Descompacte-o com a senha e abra o arquivo .jpz que ele contém.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>é um arquivo zip que compacta sua cruzadinha %1 de um jeito que o Velmora não lê (método %2). Descompacte-o e abra o arquivo .jpz que ele contém.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>é um arquivo zip cuja cruzadinha descompacta em mais de %1 MiB, muito maior que qualquer cruzadinha.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>a soma de verificação da cruzadinha que ele contém não confere</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 não existe (o pacote %2 do Debian o instala)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>Bem-vindo! Clique em cada casa para digitar letras na cruzadinha e depois aperte o botão “Verificar minhas respostas” para ver se acertou. Se travar, aperte o botão “Dica” para ganhar uma letra.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>Que pena! Ainda há erros. As letras erradas foram apagadas. Tente de novo!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Muito bem!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>a pasta %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>nenhum arquivo %1 em %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 pertence a outro usuário, %2; o Velmora só carrega módulos que pertencem a você ou ao root, em pastas que pertencem a você ou ao root</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>outros usuários podem alterar %1; o Velmora só carrega módulos que ninguém mais pode alterar ou substituir</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 não é uma pasta comum</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>Não é possível ler %1 (erro de E/S %2: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>o módulo %1 não é o que esta versão do Velmora usa</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>O Velmora não conseguiu carregar seu módulo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>O Velmora não conseguiu imprimir a cruzadinha na impressora “%1”. Verifique se ela está ligada, conectada e com papel, e imprima novamente.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Horizontais</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticais</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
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
        <translation>está embaralhado, e nenhuma das 10 000 chaves de quatro dígitos o desembaralha; pode estar danificado.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 pode estar danificado: as somas de verificação não correspondem ao conteúdo. Abrir mesmo assim?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 estava embaralhado: o Velmora encontrou a chave de quatro dígitos, %2, e desembaralhou a solução. As exportações dele não são embaralhadas.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>sua casa de rébus na linha %1, coluna %2 não tem letras na tabela de rébus</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>ele termina no meio de seu cabeçalho</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>ela tem %1 × %2</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>ele termina no meio de sua solução</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>ele termina no meio de sua grade do jogador</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>ele termina no meio de seu título</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>ele termina no meio de seu autor</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>ele termina no meio de seu copyright</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>ele termina no meio de suas dicas</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>ele termina no meio de suas notas</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>dica %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>Estes caracteres não podem ser gravados em um arquivo .puz e serão escritos como “?”: %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n casa branca ainda não tem letra.</numerusform>
            <numerusform>%n casas brancas ainda não têm letra.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Digite primeiro as respostas na grade.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>A grade não tem letras, então não há cruzadinha para imprimir</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>A grade não tem letras, então não há cruzadinha para exportar</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>digitação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>casa preta</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>simetria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>tamanho</translation>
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
        <translation>propriedades</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>dicas</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>A impressora não conseguiu iniciar uma nova página</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Palavras cruzadas</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Não foi possível iniciar a impressora</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuação)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>Não foi possível imprimir as páginas</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>não é um arquivo de palavras cruzadas que o Velmora lê: não é um arquivo .ipuz (JSON), .puz do Across Lite, .jpz (Crossword Compiler) nem .xd.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>é uma cruzadinha de %1 × %2; as grades do Velmora têm no máximo %3 × %3.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>não é um arquivo de palavras cruzadas que o Velmora lê: tem mais de %1 MiB, muito mais que qualquer cruzadinha.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>contém “%1” na linha %2, coluna %3; as grades do Velmora só aceitam as letras de A a Z.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>não contém grade: %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>está danificado: %1. Abra uma cópia salva antes do dano ou peça o arquivo de novo a quem o fez.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n dica não correspondia a nenhuma palavra e não foi carregada: %1</numerusform>
            <numerusform>%n dicas não correspondiam a nenhuma palavra e não foram carregadas: %1</numerusform>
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
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Palavras cruzadas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontais</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticais</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Verificar minhas respostas</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Verificar casa</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Verificar palavra</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Verificar cruzadinha</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Revelar casa</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Revelar palavra</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Revelar cruzadinha</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Tudo a caneta</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Imprimir com minhas letras</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Imprimir em branco</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Ajuda e teclas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Suas letras, marcas e tempo ficam guardados neste navegador, só neste dispositivo, até você apertar “Recomeçar”.</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, letra {index} de {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Letra na linha {row}, coluna {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>lápis</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errada</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>revelada</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Todas as casas já estão preenchidas.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>A grade está vazia.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>Recomeçar esta cruzadinha? Todas as letras, marcas e o tempo serão apagados.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>Revelar todas as respostas desta cruzadinha?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>Ainda não há letra para verificar ali.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Todas as letras verificadas estão certas.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Letras erradas marcadas: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Casas reveladas: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Letras a lápis passadas a caneta: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Resolvida em {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A a Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Digita a letra e avança pela palavra.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Vão para a casa seguinte nesse sentido.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Vão para a palavra seguinte ou anterior; depois da última, para os botões.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Vai para a palavra seguinte (o “Próximo” do teclado do celular).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Alterna entre horizontal e vertical, como um segundo clique ou toque na casa.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Esvazia a casa, ou a anterior quando está vazia, e volta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Esvazia a casa e fica.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Vão para a primeira ou a última casa da palavra.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Verificam a casa, a palavra.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Verifica a cruzadinha.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Revelam a casa, a palavra, a cruzadinha.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Liga ou desliga o lápis. As letras a lápis são mais claras: digite-a de novo com o lápis desligado, ou aperte “Tudo a caneta”, para escrevê-la a caneta.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Rotacional (meia volta)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>&amp;Quarto de volta</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>Espelho &amp;esquerda–direita</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>Espelho &amp;diagonal</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>Espelho &amp;cima–baixo</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>tem mais de %1 MiB, muito mais que as opções que o Velmora grava</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>não é um JSON válido (linha %1: %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>contém um array JSON ([…]), não o objeto ({…}) de opções</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>não contém um objeto JSON ({…}) de opções</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>O Velmora não conseguiu ler seu arquivo de opções %1: %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>Ele é guardado como %1, e o Velmora segue com suas opções padrão: as listas de palavras, as palavras que nunca devem ser sugeridas e as outras escolhas desse arquivo não são usadas. Conserte-o e coloque-o de volta no lugar de %2 para usá-las de novo.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>Não foi possível guardá-lo à parte (%1), então o Velmora o deixa como está, segue com suas opções padrão e mantém as opções que você mudar só nesta sessão.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>O Velmora não salvou suas opções em %1: elas ocupariam mais que os %2 MiB que um arquivo de opções pode conter. Suas escolhas valem até o Velmora ser fechado.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>O Velmora não salvou suas opções em %1: %2. %3 Suas escolhas valem até o Velmora ser fechado.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>parece estar em UTF-16 sem marca de ordem de bytes: salve-a como UTF-8, ou como UTF-16 com marca de ordem de bytes</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>o arquivo é maior que %1 MB</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>O Velmora não conseguiu adicionar %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>O Velmora não conseguiu adicionar %1 a %2: ela termina no meio de um caractere (está em UTF-16, dois bytes por caractere).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>O Velmora não conseguiu adicionar %1 a %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>ela não contém listas de palavras americanas</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>ela não contém listas de palavras britânicas</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>ela não contém listas de palavras canadenses</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>ela não contém listas de palavras australianas</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>ela não contém listas de palavras %1</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 não existe (o pacote scowl do Debian o instala)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>“%1” não pode ser lida: %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>“%1” não contém palavras.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>“%1”: %n linha ignorada (um caractere que não é letra, ou uma pontuação fora de 0 a 100).</numerusform>
            <numerusform>“%1”: %n linhas ignoradas (um caractere que não é letra, ou uma pontuação fora de 0 a 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Algumas listas de palavras não puderam ser usadas por inteiro:</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>As sugestões e o preenchimento automático usam as palavras que foram lidas.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>não tem seção de grade</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>as linhas da grade não têm todas %1 casas de largura</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>Um arquivo .xd não comporta as barras entre as casas, e esta cruzadinha tem %1, então nada foi exportado. Salve-a como arquivo .ipuz ou .jpz, que as mantêm.</translation>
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
        <translation>não existe preenchimento melhor</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>nenhum preenchimento melhor apareceu em muitas tentativas</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>o preenchimento que você escolheu</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>o melhor encontrado dentro do tempo</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>A grade mudou enquanto o preenchimento automático rodava: o preenchimento foi descartado.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Preencher de novo</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Preenchimento automático</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1: pontuação mínima %2, média %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Preenchido de novo</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>Não existe preenchimento.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>Nenhum preenchimento encontrado dentro do tempo.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Todas as casas brancas ali têm letra: não há nada para preencher.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Preenchimento automático cancelado: a grade está como estava.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>O preenchimento automático está rodando: a grade não aceita teclas até ele terminar.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Preencher de novo</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Preenchimento automático</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Preenchendo essas casas de novo…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Preenchendo a grade…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>Nenhum preenchimento encontrado ainda.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>&amp;Usar este preenchimento</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Parar agora e colocar o melhor preenchimento encontrado até aqui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Parar e deixar a grade como estava</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Melhor preenchimento até agora: pontuação mínima %1, média %2 (%3 entradas)</translation>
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
        <translation>Veja %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Dica atual</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Dicas</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Digite a dica desta palavra e pressione Enter</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontais</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Dicas horizontais</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticais</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Dicas verticais</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Nenhuma palavra</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Horizontais</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticais</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Dicas</translation>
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
        <translation>Exportar para a Web</translation>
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
        <translation>O Velmora criou os seguintes arquivos:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
Estes arquivos devem ficar no mesmo diretório/pasta. O primeiro arquivo é o arquivo raiz. Se ele for aberto num navegador, a cruzadinha deve aparecer. Deseja ver a cruzadinha agora?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>O Velmora não conseguiu iniciar a pré-visualização da cruzadinha neste computador (%1), então o navegador abre o arquivo raiz a partir do disco.<byte value="xd"/>
<byte value="xd"/>
Ali, “Check my answers” apaga as letras erradas mas não mostra mensagem: a mensagem só aparece quando as páginas são servidas por HTTP, como por um servidor web.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>Não é possível abrir o navegador e mostrar o arquivo. Inicie você mesmo o navegador e abra o arquivo  “%1”.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>Não é possível abrir o navegador e mostrar o arquivo. Inicie você mesmo o navegador e abra o arquivo %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Preenchimento: mínima %1, média %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>As pontuações das %1 entradas com letra em todas as casas; %2 abaixo de %3. Clique para ver a lista.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>Nenhuma entrada abaixo de %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1: %2 (em nenhuma lista)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>Um arquivo .jpz</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>Um arquivo .xd</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Cruzadinhas do Crossword Compiler (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>Palavras cruzadas xd (*.xd)</translation>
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
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>Casa pr&amp;eta</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>Uma casa preta na casa atual e nas suas parceiras pela simetria</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Barra à &amp;direita</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Barra &amp;abaixo</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>Entrada de &amp;rébus…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>Sem &amp;diagrama</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>Numerar do &amp;jeito padrão</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>Esta cruzadinha tem números próprios.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Tamanho da grade</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Colunas × linhas:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>As casas são mantidas onde ainda cabem.</translation>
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
        <translation>&amp;Idioma das janelas:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>O do sistema (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>O Velmora mostra suas janelas no idioma escolhido aqui a partir da próxima vez que for iniciado.</translation>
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
        <translation>Nova cruzadinha</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Outro tamanho</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Colunas × linhas:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>&amp;Livre: letras digitadas numa grade vazia</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>Casas &amp;pretas e brancas</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>Si&amp;metria:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>Pa&amp;drão inicial:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Imagem da grade</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Grade vazia</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Padrão %1: %2 casas pretas, %3 palavras</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>&amp;Idioma da cruzadinha:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>&amp;Barras (críptica)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>&amp;Próximo painel</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>Painel an&amp;terior</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Opções de impressão</translation>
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
        <translation>&amp;Carta (8,5 × 11 pol.)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>A cruzadinha &amp;e as respostas</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>Só a c&amp;ruzadinha</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>Só as re&amp;spostas</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Linha para nome e data</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Cruzadinhas do Across Lite (*.puz)</translation>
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
        <translation>Palavras cruzadas (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>Salvar as alterações da cruzadinha?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>Salvar as alterações de %1 como um novo arquivo .ipuz?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações de %1?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Salvar cruzadinha como</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir cruzadinha</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 como %2 (linha %3, coluna %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 tem letras com acento, que as grades do Velmora, de A a Z, não comportam: %2. Abrir com essas letras sem acento? Ao salvar, elas ficam assim.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Palavras cruzadas (*.ipuz *.puz *.jpz *.xd)</translation>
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
        <translation>Exportar uma só página web</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>O Velmora não conseguiu abrir a página no seu navegador. Abra você mesmo %1 no navegador. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>O Velmora criou a página web %1.<byte value="xd"/>
<byte value="xd"/>
Deseja ver a página agora?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Mensagens para quem resolve</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>Mostrar ou ocultar as mensagens que as páginas de quem resolve mostram</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Letras da casa</translation>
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
        <translation>%1 (excluída)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>Deixa uma posição cruzada em que nenhuma palavra cabe</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>Na lista de exclusão: o preenchimento automático nunca a usa (Grade &gt; Listas de palavras… a permite)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>O menor número de palavras que resta a uma posição cruzada depois de colocar a palavra: mais é mais fácil de terminar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Deixa</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Colocada, deixa %n palavra para a posição cruzada mais apertada</numerusform>
            <numerusform>Colocada, deixa %n palavras para a posição cruzada mais apertada</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filtro: letras que a palavra contém</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>&amp;Ocultar becos sem saída</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>Ocultar as palavras que deixariam uma posição cruzada sem nenhuma palavra</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>Nenhuma palavra passa pela casa atual.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>&amp;Colocar em %1</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Nunca aqui</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>O preenchimento automático deixa %1 fora de %2 a partir de agora nesta sessão</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n palavra</numerusform>
            <numerusform>%n palavras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Adicionar dicas</translation>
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
        <translation>Velmora, criador de palavras cruzadas</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Mensagem de boas-vindas:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>Mensagem “Incorreto”:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>Mensagem “Correto”:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Dicas</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 Equipe Velmora. Livre para professores e autores de cruzadas.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>&amp;Avançar após uma letra</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>&amp;Tamanho…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>&amp;Simetria</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Círculo</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>So&amp;mbrear</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Novo…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>&amp;Propriedades…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>Adicionar &amp;dicas</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Exportar para a &amp;Web…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Exportar como .p&amp;uz…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Exportar uma só pá&amp;gina web…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Visualizar impressão…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar como PD&amp;F…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>Inf&amp;ormações</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Informações sobre o Velmora:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>O Velmora é feito com C++ e Qt 6. Envie relatos de problemas e perguntas ao projeto neste endereço:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Versão %1, compilada em %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>&amp;Direitos autorais:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>Mensagem de &amp;boas-vindas:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>Mensagem “&amp;Incorreto”:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>Mensagem “C&amp;orreto”:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>Uma mensagem deixada vazia é a da janela principal.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>&amp;verificar casas e palavras</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>&amp;revelar</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>usar a verificação a&amp;utomática</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>tra&amp;pacear</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>ver o cronô&amp;metro</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Quem resolve pode:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>Na página web única, onde “Check my answers” sempre fica.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Língua:</translation>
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
        <translation>Listas de palavras</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Listas, em ordem: a primeira lista que tem uma palavra lhe dá a pontuação</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>Adicionar S&amp;COWL</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>Adicionar lista de &amp;idioma</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>A lista de palavras do Debian de outro idioma: suas palavras pontuam %1, a menos que uma lista acima lhes dê uma pontuação</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 não está instalado)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para ci&amp;ma</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>I&amp;nglês do SCOWL:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>Nomes &amp;próprios (listas de maiúsculas e de nomes próprios do SCOWL)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>Também as entradas com maiúscula das listas dos outros idiomas e as que têm maiúscula depois da primeira letra (ABC, GHz); os substantivos alemães são sempre aceitos</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>Pon&amp;tuação mínima:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>Nunca s&amp;ugerir
(uma palavra por linha):</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>Deixar palavras &amp;ofensivas fora de todo preenchimento (lista de exclusão do Velmora)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Insultos e obscenidades das listas cuss e LDNOOBW, no idioma de cada lista e em inglês (em todos os idiomas para listas em inglês): o preenchimento automático nunca os usa e as sugestões os mostram por último</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Palavras da lista de exclusão que os preenchimentos podem usar mesmo assim; as palavras que você adiciona com Grade &gt; Adicionar palavra à minha lista também são permitidas</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>Permitir mesmo a&amp;ssim
(uma palavra por linha):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>Quanto tempo o preenchimento automático procura um preenchimento melhor antes de parar com o melhor que encontrou</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>T&amp;empo do preenchimento automático:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Listas de palavras (*.txt *.dict *.lst);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Adicionar lista de palavras</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln palavra</numerusform>
            <numerusform>%Ln palavras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln linha ignorada</numerusform>
            <numerusform>, %Ln linhas ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln entrada descartada (sobrou um caractere fora de A a Z)</numerusform>
            <numerusform>, %Ln entradas descartadas (sobrou um caractere fora de A a Z)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>Preenchimento &amp;automático</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>Preencher de &amp;novo</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>Preencher de novo as casas do último preenchimento automático, com outras palavras onde a grade permitir</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>Adicionar &amp;palavra à minha lista</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>&amp;Listas de palavras…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>S&amp;ugestões</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>O preenchimento automático deixa %1 fora de %2 pelo resto desta sessão.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>O preenchimento automático preenche as casas brancas de uma grade com casas pretas.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>As listas de palavras ainda estão sendo lidas: tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Todas as casas brancas ali têm letra: não há nada para preencher.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>“Preencher de novo” preenche outra vez as casas do último preenchimento automático, mas todas foram alteradas desde então, ou ainda não houve preenchimento automático.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 agora está na sua lista (%2).</translation>
    </message>
</context>
</TS>
