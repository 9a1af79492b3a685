<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Autofill</name>
    <message>
        <source>No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.</source>
        <translation>Aucun remplissage n’existe&#xa0;: le seul mot des listes qui convient à %1 (%2) ne mène à aucun remplissage.</translation>
    </message>
    <message>
        <source>No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.</source>
        <translation>Aucun remplissage n’existe&#xa0;: aucun des %1 mots des listes qui conviennent à %2 (%3) ne mène à un remplissage.</translation>
    </message>
    <message>
        <source>No fill exists: no word of the lists fits %1 (%2).</source>
        <translation>Aucun remplissage n’existe&#xa0;: aucun mot des listes ne convient à %1 (%2).</translation>
    </message>
    <message>
        <source>No fill was found in %1 s. The hardest slot was %2 (%3).</source>
        <translation>Aucun remplissage trouvé en %1 s. L’emplacement le plus difficile était %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;More Time</source>
        <translation>&amp;Plus de temps</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Ne &amp;pas enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Go to First</source>
        <translation>&amp;Aller au premier</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, could not be started (%2)</source>
        <extracomment>%1 the opener&apos;s name (xdg-open), %2 the system&apos;s reason</extracomment>
        <translation>le programme qui ouvre les documents, %1, n’a pas pu être lancé (%2)</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, was stopped by signal %2</source>
        <translation>le programme qui ouvre les documents, %1, a été arrêté par le signal %2</translation>
    </message>
    <message>
        <source>the program that opens documents, %1, failed (exit status %2)</source>
        <translation>le programme qui ouvre les documents, %1, a échoué (code de sortie %2)</translation>
    </message>
    <message>
        <source>&amp;Keep Them on Unchanged Squares</source>
        <translation>Les &amp;garder sur les cases inchangées</translation>
    </message>
    <message>
        <source>&amp;Number It the Standard Way</source>
        <translation>&amp;Numéroter de façon standard</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>I/O error %1: %2: %3</source>
        <translation>Erreur d&apos;E/S %1 : %2 : %3</translation>
    </message>
</context>
<context>
    <name>ExportChecks</name>
    <message>
        <source>You have modified the grid since you entered the clues. Do you still want to continue?</source>
        <translation>Vous avez modifié la grille depuis la saisie des définitions. Voulez-vous quand même continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You haven&apos;t entered all of the clues. Do you still want to continue?</source>
        <translation>Vous n’avez pas saisi toutes les définitions. Voulez-vous quand même continuer&#xa0;?</translation>
    </message>
    <message>
        <source>This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with File &gt; Export Single Web Page… instead, where every square is a box and the solver finds the blocks.</source>
        <translation>Cette grille est sans schéma&#xa0;: les trois pages Web montreraient ses cases noires au joueur. Exportez-la plutôt avec Fichier &gt; Exporter une seule page Web…, où chaque case est vide et le joueur trouve lui-même les cases noires.</translation>
    </message>
    <message>
        <source>1 of %1 words has no clue</source>
        <translation>1 mot sur %1 n’a pas de définition</translation>
    </message>
    <message>
        <source>%1 of %2 words have no clue</source>
        <translation>%1 mots sur %2 n’ont pas de définition</translation>
    </message>
</context>
<context>
    <name>ExportLosses</name>
    <message numerus="yes">
        <source>the circles of %n squares</source>
        <translation>
            <numerusform>les cercles de %n case</numerusform>
            <numerusform>les cercles de %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shading of %n squares</source>
        <translation>
            <numerusform>l’ombrage de %n case</numerusform>
            <numerusform>l’ombrage de %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the clue list &quot;%1&quot; (%n clues)</source>
        <translation>
            <numerusform>la liste de définitions «&#xa0;%1&#xa0;» (%n définition)</numerusform>
            <numerusform>la liste de définitions «&#xa0;%1&#xa0;» (%n définitions)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?</source>
        <translation>%1 ne peut pas contenir tout ce que contient cette grille&#xa0;: %2 seront omis. Exporter quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>the puzzle&apos;s own numbers (of %n squares)</source>
        <translation>
            <numerusform>les numéros propres de la grille (de %n case)</numerusform>
            <numerusform>les numéros propres de la grille (de %n cases)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels of %n clues</source>
        <translation>
            <numerusform>l’étiquette de %n définition</numerusform>
            <numerusform>les étiquettes de %n définitions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>is not a crossword file Velmora reads: it is %1. %2</source>
        <translation>n’est pas un fichier de mots croisés que lit Velmora&#xa0;: c’est %1. %2</translation>
    </message>
    <message>
        <source>Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files.</source>
        <translation>Velmora lit les fichiers .ipuz, .puz d’Across Lite, .jpz (Crossword Compiler) et .xd.</translation>
    </message>
    <message>
        <source>an Exolve text file</source>
        <translation>un fichier texte Exolve</translation>
    </message>
    <message>
        <source>a .cfp file (CrossFire&apos;s own format)</source>
        <translation>un fichier .cfp (le format propre de CrossFire)</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword</source>
        <translation>un fichier XML qui n’est pas une grille de mots croisés</translation>
    </message>
    <message>
        <source>an XML file that is not a crossword Velmora reads (its outermost element is &lt;%1&gt;)</source>
        <translation>un fichier XML qui n’est pas une grille que lit Velmora (son élément extérieur est &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>1 more file</source>
        <translation>1 autre fichier</translation>
    </message>
    <message>
        <source>%1 more files</source>
        <translation>%1 autres fichiers</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>a zip archive holding %1, and no .jpz puzzle</source>
        <translation>une archive zip contenant %1, et aucune grille .jpz</translation>
    </message>
    <message>
        <source>an acrostic</source>
        <translation>un acrostiche</translation>
    </message>
    <message>
        <source>a coded crossword (its squares hold numbers to decode)</source>
        <translation>des mots croisés codés (ses cases contiennent des nombres à décoder)</translation>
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
        <translation>une grille de mots mêlés</translation>
    </message>
    <message>
        <source>a fill-in puzzle</source>
        <translation>une grille de mots casés</translation>
    </message>
    <message>
        <source>an arrowword</source>
        <translation>des mots fléchés</translation>
    </message>
    <message>
        <source>a puzzle of the kind &quot;%1&quot;</source>
        <translation>une grille du type «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>is a puzzle of another kind than a crossword: %1. Velmora opens crosswords only.</source>
        <translation>est une grille d’un autre type que des mots croisés&#xa0;: %1. Velmora n’ouvre que des mots croisés.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>you may not change that file</source>
        <translation>vous n&apos;avez pas le droit de modifier ce fichier</translation>
    </message>
    <message>
        <source>Choose another name, or a folder of your own.</source>
        <translation>Choisissez un autre nom, ou un dossier à vous.</translation>
    </message>
    <message>
        <source>you may not write in that folder</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans ce dossier</translation>
    </message>
    <message>
        <source>Choose a folder of your own, such as your Documents folder.</source>
        <translation>Choisissez un dossier à vous, comme votre dossier Documents.</translation>
    </message>
    <message>
        <source>that disk can only be read</source>
        <translation>ce disque est en lecture seule</translation>
    </message>
    <message>
        <source>Choose a folder on another disk.</source>
        <translation>Choisissez un dossier sur un autre disque.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>Make room on it, or choose another disk.</source>
        <translation>Libérez de la place, ou choisissez un autre disque.</translation>
    </message>
    <message>
        <source>you have used all the room you may use on that disk</source>
        <translation>vous avez utilisé toute la place à laquelle vous avez droit sur ce disque</translation>
    </message>
    <message>
        <source>the file would be larger than this computer lets you write</source>
        <translation>le fichier serait plus grand que ce que cet ordinateur vous permet d&apos;écrire</translation>
    </message>
    <message>
        <source>Choose another disk.</source>
        <translation>Choisissez un autre disque.</translation>
    </message>
    <message>
        <source>that folder does not exist</source>
        <translation>ce dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>a file stands where a folder of its path should be</source>
        <translation>un fichier se trouve là où devrait être un dossier de son chemin</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom est déjà là</translation>
    </message>
    <message>
        <source>Choose another name.</source>
        <translation>Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Choisissez un nom plus court.</translation>
    </message>
    <message>
        <source>the disk reported a fault</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>Check the disk, or choose another one.</source>
        <translation>Vérifiez le disque, ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>you may not read that file</source>
        <translation>vous n&apos;avez pas le droit de lire ce fichier</translation>
    </message>
    <message>
        <source>Ask its owner to share it with you, or open a copy of it.</source>
        <translation>Demandez à son propriétaire de vous la partager, ou ouvrez-en une copie.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Check its name and its folder.</source>
        <translation>Vérifiez son nom et son dossier.</translation>
    </message>
    <message>
        <source>that is a folder, not a puzzle file</source>
        <translation>c&apos;est un dossier, pas un fichier de grille</translation>
    </message>
    <message>
        <source>Choose a puzzle file in it.</source>
        <translation>Choisissez un fichier de grille qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Check its name.</source>
        <translation>Vérifiez son nom.</translation>
    </message>
    <message>
        <source>Check the disk, or open a copy from elsewhere.</source>
        <translation>Vérifiez le disque, ou ouvrez une copie venant d&apos;ailleurs.</translation>
    </message>
    <message>
        <source>Velmora could not save %1 in %2</source>
        <translation>Velmora n&apos;a pas pu enregistrer %1 dans %2</translation>
    </message>
    <message>
        <source>Velmora could not write %1 in %2</source>
        <translation>Velmora n&apos;a pas pu écrire %1 dans %2</translation>
    </message>
    <message>
        <source>Velmora could not open %1 in %2</source>
        <translation>Velmora n&apos;a pas pu ouvrir %1 dans %2</translation>
    </message>
    <message>
        <source> (I/O error %1: %2)</source>
        <translation> (erreur d&apos;E/S %1 : %2)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Velmora writes through a link only when the link and the file it leads to are yours.</source>
        <translation>Velmora n&apos;écrit à travers un lien que si le lien et le fichier vers lequel il mène sont à vous.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>c&apos;est un lien qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it leads through %1, a link that belongs to another user</source>
        <translation>il passe par %1, un lien qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is a link to %1, which belongs to another user</source>
        <translation>c&apos;est un lien vers %1, qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>c&apos;est un lien vers %1, qui n&apos;existe pas</translation>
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
        <translation>Mots&#xa0;: %1 horizontaux, %2 verticaux</translation>
    </message>
    <message>
        <source>, average %1</source>
        <translation>, moyenne %1</translation>
    </message>
    <message>
        <source>blocks: %1 (%2%)</source>
        <translation>cases noires&#xa0;: %1 (%2 %)</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>vides&#xa0;: %1</translation>
    </message>
    <message>
        <source>unchecked: %1</source>
        <translation>non croisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>two-letter: %1</source>
        <translation>de deux lettres&#xa0;: %1</translation>
    </message>
    <message>
        <source>repeated: %1</source>
        <translation>répétés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Words across: %1, down: %2</source>
        <translation>Mots horizontaux&#xa0;: %1, verticaux&#xa0;: %2</translation>
    </message>
    <message>
        <source>Average word length: %1</source>
        <translation>Longueur moyenne des mots&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blocks: %1 (%2% of the cells)</source>
        <translation>Cases noires&#xa0;: %1 (%2 % des cases)</translation>
    </message>
    <message>
        <source>White squares without a letter: %1</source>
        <translation>Cases blanches sans lettre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unchecked squares (in one word only): %1</source>
        <translation>Cases non croisées (dans un seul mot)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Two-letter words: %1</source>
        <translation>Mots de deux lettres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Words that stand more than once: %1</source>
        <translation>Mots présents plusieurs fois&#xa0;: %1</translation>
    </message>
    <message>
        <source>bars: %1</source>
        <translation>barres&#xa0;: %1</translation>
    </message>
    <message>
        <source>rebus: %1</source>
        <translation>rébus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bars: %1</source>
        <translation>Barres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rebus squares (several letters): %1</source>
        <translation>Cases rébus (plusieurs lettres)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>An unexpected failure occurred</source>
        <translation>Une erreur inattendue s’est produite</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>%1 Across &quot;%2&quot;</source>
        <translation>%1 horizontal « %2 »</translation>
    </message>
    <message>
        <source>%1 Down &quot;%2&quot;</source>
        <translation>%1 vertical « %2 »</translation>
    </message>
    <message numerus="yes">
        <source>%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the exports leave them out.</source>
        <translation>
            <numerusform>%n définition ne correspond à aucun mot de la grille : %1. L&apos;enregistrement la garde telle quelle dans le fichier ; l&apos;éditeur de définitions et les exports la laissent de côté.</numerusform>
            <numerusform>%n définitions ne correspondent à aucun mot de la grille : %1. L&apos;enregistrement les garde telles quelles dans le fichier ; l&apos;éditeur de définitions et les exports les laissent de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.</source>
        <translation>est un fichier ipuz d&apos;un autre type de jeu, pas une grille de mots croisés ; Velmora n&apos;ouvre que des mots croisés.</translation>
    </message>
    <message>
        <source>its dimensions are not a width and a height</source>
        <translation>ses dimensions ne sont pas une largeur et une hauteur</translation>
    </message>
    <message>
        <source>its solution is not a list of rows</source>
        <translation>sa solution n’est pas une liste de lignes</translation>
    </message>
    <message>
        <source>row %1, column %2 is a white cell in its puzzle but a block in its solution</source>
        <translation>la ligne %1, colonne %2 est une case blanche dans la grille mais une case noire dans la solution</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>sa grille fait %1 × %2, mais sa grille a %n ligne</numerusform>
            <numerusform>sa grille fait %1 × %2, mais sa grille a %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>sa grille fait %1 × %2, mais la ligne %3 de sa grille n’est pas une liste de cases</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>sa grille fait %1 × %2, mais la ligne %3 de sa grille a %n case</numerusform>
            <numerusform>sa grille fait %1 × %2, mais la ligne %3 de sa grille a %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>sa grille fait %1 × %2, mais sa solution a %n ligne</numerusform>
            <numerusform>sa grille fait %1 × %2, mais sa solution a %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>its puzzle is %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>sa grille fait %1 × %2, mais la ligne %3 de sa solution n’est pas une liste de cases</translation>
    </message>
    <message numerus="yes">
        <source>its puzzle is %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>sa grille fait %1 × %2, mais la ligne %3 de sa solution a %n case</numerusform>
            <numerusform>sa grille fait %1 × %2, mais la ligne %3 de sa solution a %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its puzzle has %n rows</source>
        <translation>
            <numerusform>ses dimensions indiquent %1 × %2, mais sa grille a %n ligne</numerusform>
            <numerusform>ses dimensions indiquent %1 × %2, mais sa grille a %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells</source>
        <translation>ses dimensions indiquent %1 × %2, mais la ligne %3 de sa grille n’est pas une liste de cases</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its puzzle has %n cells</source>
        <translation>
            <numerusform>ses dimensions indiquent %1 × %2, mais la ligne %3 de sa grille a %n case</numerusform>
            <numerusform>ses dimensions indiquent %1 × %2, mais la ligne %3 de sa grille a %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but its solution has %n rows</source>
        <translation>
            <numerusform>ses dimensions indiquent %1 × %2, mais sa solution a %n ligne</numerusform>
            <numerusform>ses dimensions indiquent %1 × %2, mais sa solution a %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>its dimensions say %1 × %2, but row %3 of its solution is not a list of cells</source>
        <translation>ses dimensions indiquent %1 × %2, mais la ligne %3 de sa solution n’est pas une liste de cases</translation>
    </message>
    <message numerus="yes">
        <source>its dimensions say %1 × %2, but row %3 of its solution has %n cells</source>
        <translation>
            <numerusform>ses dimensions indiquent %1 × %2, mais la ligne %3 de sa solution a %n case</numerusform>
            <numerusform>ses dimensions indiquent %1 × %2, mais la ligne %3 de sa solution a %n cases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JpzReader</name>
    <message>
        <source>holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora&apos;s grids hold letters and blocks only.</source>
        <translation>contient des définitions écrites dans ses cases (ligne %1, colonne %2), comme des mots fléchés&#xa0;; les grilles de Velmora ne contiennent que des lettres et des cases noires.</translation>
    </message>
    <message>
        <source>its XML breaks off at line %1 (%2)</source>
        <translation>son XML s’interrompt à la ligne %1 (%2)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>it holds no crossword</source>
        <translation>il ne contient aucune grille de mots croisés</translation>
    </message>
    <message>
        <source>its crossword has no &lt;grid&gt;</source>
        <translation>sa grille n’a pas de &lt;grid&gt;</translation>
    </message>
    <message>
        <source>its grid&apos;s width and height are not whole numbers above 0</source>
        <translation>la largeur et la hauteur de sa grille ne sont pas des entiers supérieurs à 0</translation>
    </message>
</context>
<context>
    <name>JpzZip</name>
    <message>
        <source>its zip directory is cut short</source>
        <translation>son répertoire zip est tronqué</translation>
    </message>
    <message>
        <source>is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the .jpz file it holds.</source>
        <translation>est une archive zip répartie sur plusieurs disques, que Velmora ne lit pas. Décompressez-la et ouvrez le fichier .jpz qu’elle contient.</translation>
    </message>
    <message>
        <source>is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. Unpack it and open the .jpz file it holds.</source>
        <translation>est une archive zip du grand type (ZIP64), que Velmora ne lit pas&#xa0;; aucune grille n’en a besoin. Décompressez-la et ouvrez le fichier .jpz qu’elle contient.</translation>
    </message>
    <message>
        <source>the puzzle it holds is cut short</source>
        <translation>la grille qu’elle contient est tronquée</translation>
    </message>
    <message>
        <source>the puzzle it holds does not unpack to the size its directory says</source>
        <translation>la grille qu’elle contient ne se décompresse pas à la taille qu’indique son répertoire</translation>
    </message>
    <message>
        <source>is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open them one by one.</source>
        <translation>est une archive zip contenant %1 grilles (%2)&#xa0;; Velmora ouvre une grille à la fois. Décompressez-la et ouvrez-les une par une.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it with its password and open the .jpz file it holds.</source>
        <translation>est une archive zip dont la grille %1 est protégée par un mot de passe, que Velmora ne peut pas déverrouiller. Décompressez-la avec son mot de passe et ouvrez le fichier .jpz qu’elle contient.</translation>
    </message>
    <message>
        <source>is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and open the .jpz file it holds.</source>
        <translation>est une archive zip qui compresse sa grille %1 d’une façon que Velmora ne lit pas (méthode %2). Décompressez-la et ouvrez le fichier .jpz qu’elle contient.</translation>
    </message>
    <message>
        <source>is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.</source>
        <translation>est une archive zip dont la grille se décompresse en plus de %1 Mio, bien plus que toute grille de mots croisés.</translation>
    </message>
    <message>
        <source>the checksum of the puzzle it holds does not match</source>
        <translation>la somme de contrôle de la grille qu’elle contient ne correspond pas</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
</context>
<context>
    <name>LanguageLists</name>
    <message>
        <source>%1 does not exist (Debian&apos;s package %2 installs it)</source>
        <translation>%1 n’existe pas (le paquet Debian %2 l’installe)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Welcome! Click on each box to enter letters in the crossword, then press the &quot;Check my answers&quot; button to see if you are right. If you are stuck, you can press the &quot;cheat&quot; button to get a free letter.</source>
        <translation>Bienvenue&#xa0;! Cliquez sur chaque case pour entrer des lettres dans la grille, puis appuyez sur le bouton «&#xa0;Vérifier mes réponses&#xa0;» pour voir si vous avez juste. Si vous êtes bloqué, appuyez sur le bouton «&#xa0;Indice&#xa0;» pour obtenir une lettre gratuite.</translation>
    </message>
    <message>
        <source>Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!</source>
        <translation>Désolé&#xa0;! Il reste des erreurs. Les lettres fausses ont été effacées. Réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>the folder %1</source>
        <translation>le dossier %1</translation>
    </message>
    <message>
        <source>no file %1 in %2</source>
        <translation>aucun fichier %1 dans %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders that belong to you or to root</source>
        <translation>%1 appartient à un autre utilisateur, %2&#xa0;; Velmora ne charge que des modules qui vous appartiennent ou appartiennent à root, dans des dossiers qui vous appartiennent ou appartiennent à root</translation>
    </message>
    <message>
        <source>other users may change %1; Velmora loads only modules that no one else can change or put in their place</source>
        <translation>d’autres utilisateurs peuvent modifier %1&#xa0;; Velmora ne charge que des modules que personne d’autre ne peut modifier ni remplacer</translation>
    </message>
    <message>
        <source>%1 is not a plain folder</source>
        <translation>%1 n’est pas un dossier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be read (I/O error %2: %3)</source>
        <translation>%1 ne peut pas être lu (erreur d’E/S %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>the module %1 is not the one this version of Velmora uses</source>
        <translation>le module %1 n’est pas celui qu’utilise cette version de Velmora</translation>
    </message>
    <message>
        <source>Velmora could not load its %1 module (%2)</source>
        <translation>Velmora n’a pas pu charger son module %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Velmora could not print the puzzle on the printer &quot;%1&quot;. Check that it is switched on, connected and has paper, then print again.</source>
        <translation>Velmora n’a pas pu imprimer la grille sur l’imprimante «&#xa0;%1&#xa0;». Vérifiez qu’elle est allumée, connectée et qu’elle a du papier, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a message, then the reason in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>PrintedClues</name>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged.</source>
        <translation>est brouillé, et aucune des 10 000 clés à quatre chiffres ne le débrouille ; il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>%1 may be damaged: its checksums do not match its contents. Open it anyway?</source>
        <translation>%1 est peut-être endommagé : ses sommes de contrôle ne correspondent pas à son contenu. L&apos;ouvrir quand même ?</translation>
    </message>
    <message>
        <source>%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not scrambled.</source>
        <translation>%1 était brouillé : Velmora a trouvé sa clé à quatre chiffres, %2, et a débrouillé la solution. Ses exports ne sont pas brouillés.</translation>
    </message>
    <message>
        <source>its rebus square in row %1, column %2 has no letters in its rebus table</source>
        <translation>sa case rébus de la ligne %1, colonne %2 n’a aucune lettre dans sa table de rébus</translation>
    </message>
    <message>
        <source>it is cut short inside its header</source>
        <translation>il est tronqué au milieu de son en-tête</translation>
    </message>
    <message>
        <source>it is %1 × %2</source>
        <translation>elle fait %1 × %2</translation>
    </message>
    <message>
        <source>it is cut short inside its solution</source>
        <translation>il est tronqué au milieu de sa solution</translation>
    </message>
    <message>
        <source>it is cut short inside its player grid</source>
        <translation>il est tronqué au milieu de sa grille du joueur</translation>
    </message>
    <message>
        <source>it is cut short inside its title</source>
        <translation>il est tronqué au milieu de son titre</translation>
    </message>
    <message>
        <source>it is cut short inside its author</source>
        <translation>il est tronqué au milieu de son auteur</translation>
    </message>
    <message>
        <source>it is cut short inside its copyright</source>
        <translation>il est tronqué au milieu de son copyright</translation>
    </message>
    <message>
        <source>it is cut short inside its clues</source>
        <translation>il est tronqué au milieu de ses définitions</translation>
    </message>
    <message>
        <source>it is cut short inside its notes</source>
        <translation>il est tronqué au milieu de ses notes</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>définition %1</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>These characters cannot be stored in a .puz file and will be written as &quot;?&quot;: %1</source>
        <translation>Ces caractères ne peuvent pas être enregistrés dans un fichier .puz et seront écrits « ? » : %1</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message numerus="yes">
        <source>%n white squares have no letter yet.</source>
        <translation>
            <numerusform>%n case blanche n’a pas encore de lettre.</numerusform>
            <numerusform>%n cases blanches n’ont pas encore de lettre.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Type the answers into the grid first.</source>
        <translation>%1. Tapez d’abord les réponses dans la grille.</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to print</source>
        <translation>La grille ne contient aucune lettre&#xa0;: il n’y a donc pas de mots croisés à imprimer</translation>
    </message>
    <message>
        <source>The grid holds no letters, so there is no crossword to export</source>
        <translation>La grille ne contient aucune lettre&#xa0;: il n’y a donc pas de mots croisés à exporter</translation>
    </message>
</context>
<context>
    <name>PuzzleDocument</name>
    <message>
        <source>Typing</source>
        <translation>la saisie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>la case noire</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>la symétrie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>la taille</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>le cercle</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>l’ombrage</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>les propriétés</translation>
    </message>
    <message>
        <source>Clue</source>
        <translation>la définition</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>les définitions</translation>
    </message>
</context>
<context>
    <name>PuzzlePrint</name>
    <message>
        <source>The printer could not start a new page</source>
        <translation>L’imprimante n’a pas pu commencer une nouvelle page</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Mots croisés</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>L’imprimante n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>The pages could not be printed</source>
        <translation>Les pages n’ont pas pu être imprimées</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or .xd file.</source>
        <translation>n’est pas un fichier de mots croisés que lit Velmora&#xa0;: ce n’est ni un fichier .ipuz (JSON), ni un .puz d’Across Lite, ni un .jpz (Crossword Compiler), ni un .xd.</translation>
    </message>
    <message>
        <source>is a %1 × %2 puzzle; Velmora&apos;s grids are at most %3 × %3.</source>
        <translation>est une grille de %1 × %2 ; les grilles de Velmora font au plus %3 × %3.</translation>
    </message>
    <message>
        <source>is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword.</source>
        <translation>n&apos;est pas un fichier de mots croisés que Velmora lit : il dépasse %1 Mio, bien plus que toute grille.</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot; in row %2, column %3; Velmora&apos;s grids hold the letters A to Z only.</source>
        <translation>contient « %1 » à la ligne %2, colonne %3 ; les grilles de Velmora ne contiennent que les lettres A à Z.</translation>
    </message>
    <message>
        <source>holds no grid: %1.</source>
        <translation>ne contient pas de grille : %1.</translation>
    </message>
    <message>
        <source>is damaged: %1. Open a copy saved before it was damaged, or ask its maker for the file again.</source>
        <translation>est endommagé : %1. Ouvrez une copie enregistrée avant qu&apos;il soit endommagé, ou redemandez le fichier à son auteur.</translation>
    </message>
    <message numerus="yes">
        <source>%n clues did not match a word and were not loaded: %1</source>
        <translation>
            <numerusform>%n définition ne correspondait à aucun mot et n&apos;a pas été chargée : %1</numerusform>
            <numerusform>%n définitions ne correspondaient à aucun mot et n&apos;ont pas été chargées : %1</numerusform>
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
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>Crossword</source>
        <translation>Mots croisés</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Check my answers</source>
        <translation>Vérifier mes réponses</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
    <message>
        <source>Check square</source>
        <translation>Vérifier la case</translation>
    </message>
    <message>
        <source>Check word</source>
        <translation>Vérifier le mot</translation>
    </message>
    <message>
        <source>Check puzzle</source>
        <translation>Vérifier la grille</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Vérification automatique</translation>
    </message>
    <message>
        <source>Reveal square</source>
        <translation>Révéler la case</translation>
    </message>
    <message>
        <source>Reveal word</source>
        <translation>Révéler le mot</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Révéler la grille</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Ink all</source>
        <translation>Tout à l’encre</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print with my letters</source>
        <translation>Imprimer avec mes lettres</translation>
    </message>
    <message>
        <source>Print blank</source>
        <translation>Imprimer vierge</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Help and keys</source>
        <translation>Aide et touches</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Your letters, marks and time are kept in this browser, on this device only, until you press &quot;Start over&quot;.</source>
        <translation>Vos lettres, marques et temps sont conservés dans ce navigateur, sur cet appareil seulement, jusqu’à ce que vous appuyiez sur «&#xa0;Recommencer&#xa0;».</translation>
    </message>
    <message>
        <source>{number} {direction}, letter {index} of {length}</source>
        <translation>{number} {direction}, lettre {index} sur {length}</translation>
    </message>
    <message>
        <source>Letter in row {row}, column {col}</source>
        <translation>Lettre en ligne {row}, colonne {col}</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>crayon</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>révélée</translation>
    </message>
    <message>
        <source>Every cell is already filled.</source>
        <translation>Toutes les cases sont déjà remplies.</translation>
    </message>
    <message>
        <source>{cell}: {letter}</source>
        <translation>{cell}&#xa0;: {letter}</translation>
    </message>
    <message>
        <source>The grid is empty.</source>
        <translation>La grille est vide.</translation>
    </message>
    <message>
        <source>Start this crossword over? Every letter, mark and the time will be cleared.</source>
        <translation>Recommencer ces mots croisés&#xa0;? Toutes les lettres, les marques et le temps seront effacés.</translation>
    </message>
    <message>
        <source>Reveal every answer of this crossword?</source>
        <translation>Révéler toutes les réponses de ces mots croisés&#xa0;?</translation>
    </message>
    <message>
        <source>There is no letter to check there yet.</source>
        <translation>Il n’y a pas encore de lettre à vérifier ici.</translation>
    </message>
    <message>
        <source>Every letter checked is right.</source>
        <translation>Toutes les lettres vérifiées sont justes.</translation>
    </message>
    <message>
        <source>Wrong letters marked: {count}.</source>
        <translation>Lettres fausses marquées&#xa0;: {count}.</translation>
    </message>
    <message>
        <source>Squares revealed: {count}.</source>
        <translation>Cases révélées&#xa0;: {count}.</translation>
    </message>
    <message>
        <source>Pencil letters written in ink: {count}.</source>
        <translation>Lettres au crayon passées à l’encre&#xa0;: {count}.</translation>
    </message>
    <message>
        <source>Solved in {time}.</source>
        <translation>Résolu en {time}.</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A à Z</translation>
    </message>
    <message>
        <source>Types the letter and moves on along the word.</source>
        <translation>Tape la lettre et avance dans le mot.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move to the next square that way.</source>
        <translation>Vont à la case suivante dans ce sens.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Go to the next or the previous word; past the last, out to the buttons.</source>
        <translation>Vont au mot suivant ou précédent&#xa0;; après le dernier, vers les boutons.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Goes to the next word (a phone keyboard&apos;s &quot;Next&quot;).</source>
        <translation>Va au mot suivant (le «&#xa0;Suivant&#xa0;» d’un clavier de téléphone).</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Switches between across and down, as a second click or tap on the square does.</source>
        <translation>Passe de horizontal à vertical et inversement, comme un second clic ou appui sur la case.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Empties the square, or the one before when it is empty, and moves back.</source>
        <translation>Vide la case, ou la précédente si elle est vide, et recule.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Empties the square and stays.</source>
        <translation>Vide la case et reste.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Go to the first or the last square of the word.</source>
        <translation>Vont à la première ou à la dernière case du mot.</translation>
    </message>
    <message>
        <source>Check the square, the word.</source>
        <translation>Vérifient la case, le mot.</translation>
    </message>
    <message>
        <source>Checks the puzzle.</source>
        <translation>Vérifie la grille.</translation>
    </message>
    <message>
        <source>Reveal the square, the word, the puzzle.</source>
        <translation>Révèlent la case, le mot, la grille.</translation>
    </message>
    <message>
        <source>Turns Pencil on or off. Pencil letters are lighter: type one again with Pencil off, or press &quot;Ink all&quot;, to write it in ink.</source>
        <translation>Active ou désactive le crayon. Les lettres au crayon sont plus claires&#xa0;: retapez-en une crayon désactivé, ou appuyez sur «&#xa0;Tout à l’encre&#xa0;», pour l’écrire à l’encre.</translation>
    </message>
</context>
<context>
    <name>Symmetry</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Rotational (Half Turn)</source>
        <translation>&amp;Rotation (demi-tour)</translation>
    </message>
    <message>
        <source>&amp;Quarter Turn</source>
        <translation>&amp;Quart de tour</translation>
    </message>
    <message>
        <source>&amp;Left–Right Mirror</source>
        <translation>Miroir &amp;gauche–droite</translation>
    </message>
    <message>
        <source>&amp;Diagonal</source>
        <translation>&amp;Diagonale</translation>
    </message>
    <message>
        <source>&amp;Top–Bottom Mirror</source>
        <translation>Miroir &amp;haut–bas</translation>
    </message>
</context>
<context>
    <name>UserOptions</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far larger than the options Velmora writes</source>
        <translation>il dépasse %1 Mio, bien plus que les options qu&apos;écrit Velmora</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1: %2)</source>
        <translation>ce n&apos;est pas du JSON valide (ligne %1 : %2)</translation>
    </message>
    <message>
        <source>it holds a JSON array ([…]), not the object ({…}) of options</source>
        <translation>il contient un tableau JSON ([…]), pas l&apos;objet ({…}) des options</translation>
    </message>
    <message>
        <source>it holds no JSON object ({…}) of options</source>
        <translation>il ne contient pas d&apos;objet JSON ({…}) d&apos;options</translation>
    </message>
    <message>
        <source>Velmora could not read its options file %1: %2. </source>
        <translation>Velmora n&apos;a pas pu lire son fichier d&apos;options %1 : %2. </translation>
    </message>
    <message>
        <source>It is kept as %1, and Velmora goes on with its default options: the word lists, the words never to suggest and the other choices in that file are not used. Mend it and put it back in place of %2 to use them again.</source>
        <translation>Il est conservé sous le nom %1, et Velmora continue avec ses options par défaut : les listes de mots, les mots à ne jamais proposer et les autres choix de ce fichier ne sont pas utilisés. Réparez-le et remettez-le à la place de %2 pour les retrouver.</translation>
    </message>
    <message>
        <source>It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and keeps the options you change for this run only.</source>
        <translation>Il n&apos;a pas pu être mis de côté (%1) : Velmora le laisse tel quel, continue avec ses options par défaut et ne garde les options que vous changez que pour cette session.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: they would take more than the %2 MiB an options file may hold. Your choices hold until Velmora ends.</source>
        <translation>Velmora n&apos;a pas enregistré vos options dans %1 : elles dépasseraient les %2 Mio qu&apos;un fichier d&apos;options peut contenir. Vos choix valent jusqu&apos;à la fermeture de Velmora.</translation>
    </message>
    <message>
        <source>Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.</source>
        <translation>Velmora n&apos;a pas enregistré vos options dans %1 : %2. %3 Vos choix valent jusqu&apos;à la fermeture de Velmora.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark</source>
        <translation>elle semble être en UTF-16 sans indicateur d’ordre des octets : enregistrez-la en UTF-8, ou en UTF-16 avec un indicateur d’ordre des octets</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3.</source>
        <translation>Velmora n’a pas pu ajouter %1 à %2 : %3.</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a character).</source>
        <translation>Velmora n’a pas pu ajouter %1 à %2 : le fichier s’arrête au milieu d’un caractère (il est en UTF-16, deux octets par caractère).</translation>
    </message>
    <message>
        <source>Velmora could not add %1 to %2: %3. %4</source>
        <translation>Velmora n’a pas pu ajouter %1 à %2 : %3. %4</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>it holds no American word lists</source>
        <translation>il ne contient aucune liste de mots américaine</translation>
    </message>
    <message>
        <source>it holds no British word lists</source>
        <translation>il ne contient aucune liste de mots britannique</translation>
    </message>
    <message>
        <source>it holds no Canadian word lists</source>
        <translation>il ne contient aucune liste de mots canadienne</translation>
    </message>
    <message>
        <source>it holds no Australian word lists</source>
        <translation>il ne contient aucune liste de mots australienne</translation>
    </message>
    <message>
        <source>it holds no %1 word lists</source>
        <translation>il ne contient aucune liste de mots %1</translation>
    </message>
    <message>
        <source>%1 does not exist (Debian&apos;s package scowl installs it)</source>
        <translation>%1 n’existe pas (le paquet scowl de Debian l’installe)</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>« %1 » ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>“%1” holds no words.</source>
        <translation>« %1 » ne contient aucun mot.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to 100).</source>
        <translation>
            <numerusform>« %1 » : %n ligne ignorée (un caractère autre qu’une lettre, ou un score hors de 0 à 100).</numerusform>
            <numerusform>« %1 » : %n lignes ignorées (un caractère autre qu’une lettre, ou un score hors de 0 à 100).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some word lists could not be used in full:</source>
        <translation>Certaines listes de mots n’ont pas pu être utilisées en entier :</translation>
    </message>
    <message>
        <source>The suggestions and Autofill use the words that were read.</source>
        <translation>Les suggestions et le remplissage automatique utilisent les mots qui ont été lus.</translation>
    </message>
</context>
<context>
    <name>XdReader</name>
    <message>
        <source>it has no grid section</source>
        <translation>il n’a pas de section de grille</translation>
    </message>
    <message>
        <source>the rows of its grid are not all %1 squares wide</source>
        <translation>les lignes de sa grille ne font pas toutes %1 cases de large</translation>
    </message>
</context>
<context>
    <name>XdWriter</name>
    <message>
        <source>An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it as an .ipuz or .jpz file, which keep them.</source>
        <translation>Un fichier .xd ne peut pas contenir les barres entre les cases, et cette grille en a %1&#xa0;: rien n’a été exporté. Enregistrez-la en fichier .ipuz ou .jpz, qui les gardent.</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1</translation>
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
        <translation>il n’existe pas de meilleur remplissage</translation>
    </message>
    <message>
        <source>no better fill turned up in many tries</source>
        <translation>aucun meilleur remplissage après de nombreux essais</translation>
    </message>
    <message>
        <source>the fill you chose</source>
        <translation>le remplissage que vous avez choisi</translation>
    </message>
    <message>
        <source>the best found within the time</source>
        <translation>le meilleur trouvé dans le temps imparti</translation>
    </message>
    <message>
        <source>The grid changed while Autofill ran: the fill was left out.</source>
        <translation>La grille a changé pendant le remplissage automatique&#xa0;: le remplissage n’a pas été appliqué.</translation>
    </message>
    <message>
        <source>Fill Again</source>
        <translation>Remplir à nouveau</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Remplissage automatique</translation>
    </message>
    <message>
        <source>%1: lowest score %2, mean %3 (%4).</source>
        <translation>%1&#xa0;: score le plus bas %2, moyenne %3 (%4).</translation>
    </message>
    <message>
        <source>Filled again</source>
        <translation>Rempli à nouveau</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>No fill exists.</source>
        <translation>Aucun remplissage n’existe.</translation>
    </message>
    <message>
        <source>No fill was found within the time.</source>
        <translation>Aucun remplissage trouvé dans le temps imparti.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Chaque case blanche y a une lettre&#xa0;: il n’y a rien à remplir.</translation>
    </message>
    <message>
        <source>Autofill cancelled: the grid is as it was.</source>
        <translation>Remplissage automatique annulé&#xa0;: la grille est telle qu’elle était.</translation>
    </message>
    <message>
        <source>Autofill is running: the grid takes no keys until it ends.</source>
        <translation>Le remplissage automatique est en cours&#xa0;: la grille n’accepte aucune touche jusqu’à la fin.</translation>
    </message>
</context>
<context>
    <name>velmora::AutofillProgress</name>
    <message>
        <source>Fill Again</source>
        <translation>Remplir à nouveau</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Remplissage automatique</translation>
    </message>
    <message>
        <source>Filling those squares again…</source>
        <translation>Nouveau remplissage de ces cases…</translation>
    </message>
    <message>
        <source>Filling the grid…</source>
        <translation>Remplissage de la grille…</translation>
    </message>
    <message>
        <source>No fill found yet.</source>
        <translation>Aucun remplissage trouvé pour l’instant.</translation>
    </message>
    <message>
        <source>&amp;Use This Fill</source>
        <translation>&amp;Utiliser ce remplissage</translation>
    </message>
    <message>
        <source>Stop now and place the best fill found so far</source>
        <translation>Arrêter maintenant et placer le meilleur remplissage trouvé jusqu’ici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop and leave the grid as it was</source>
        <translation>Arrêter et laisser la grille telle qu’elle était</translation>
    </message>
    <message>
        <source>Best fill so far: lowest score %1, mean %2 (%3 entries)</source>
        <translation>Meilleur remplissage jusqu’ici&#xa0;: score le plus bas %1, moyenne %2 (%3 entrées)</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>See %1</source>
        <extracomment>a word whose clue is another word&apos;s linked clue: &quot;See 8 Across&quot;</extracomment>
        <translation>Voir %1</translation>
    </message>
</context>
<context>
    <name>velmora::CluePanel</name>
    <message>
        <source>Current clue</source>
        <translation>Définition en cours</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Définitions</translation>
    </message>
    <message>
        <source>Type the clue for this word, then press Enter</source>
        <translation>Tapez la définition de ce mot, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Across clues</source>
        <translation>Définitions horizontales</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Down clues</source>
        <translation>Définitions verticales</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Aucun mot</translation>
    </message>
</context>
<context>
    <name>velmora::ClueTableModel</name>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Définitions</translation>
    </message>
</context>
<context>
    <name>velmora::ExportCommand</name>
    <message>
        <source>Web pages (*.htm)</source>
        <translation>Pages Web (*.htm)</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Exporter vers le Web</translation>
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
        <translation>Velmora a créé les fichiers suivants&#xa0;:<byte value="xd"/>
<byte value="xd"/>
     %1<byte value="xd"/>
     %2<byte value="xd"/>
     %3<byte value="xd"/>
<byte value="xd"/>
Ces fichiers doivent être placés dans le même répertoire/dossier. Le premier fichier est le fichier racine. S’il est ouvert dans un navigateur, les mots croisés devraient apparaître. Voulez-vous voir les mots croisés maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the root file from the disk.<byte value="xd"/>
<byte value="xd"/>
There, &quot;Check my answers&quot; clears the wrong letters but shows no message: its message shows only when the pages are served over HTTP, as from a web server.</source>
        <translation>Velmora n’a pas pu lancer son aperçu des mots croisés sur cet ordinateur (%1)&#xa0;: le navigateur ouvre donc le fichier racine depuis le disque.<byte value="xd"/>
<byte value="xd"/>
Là, «&#xa0;Check my answers&#xa0;» efface les lettres fausses mais n’affiche aucun message&#xa0;: son message n’apparaît que lorsque les pages sont servies en HTTP, comme par un serveur Web.</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file  &quot;%1&quot;.</source>
        <translation>Impossible d’ouvrir le navigateur et d’afficher le fichier. Veuillez lancer vous-même votre navigateur et ouvrir le fichier  «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Can&apos;t open the browser and display the file. Please start your browser program manually and open the file %1 %2.</source>
        <translation>Impossible d’ouvrir le navigateur et d’afficher le fichier. Veuillez lancer vous-même votre navigateur et ouvrir le fichier %1 %2.</translation>
    </message>
</context>
<context>
    <name>velmora::FillScoreButton</name>
    <message>
        <source>Fill: lowest %1, mean %2</source>
        <translation>Remplissage&#xa0;: minimum %1, moyenne %2</translation>
    </message>
    <message>
        <source>The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.</source>
        <translation>Les scores des %1 entrées dont toutes les cases ont une lettre&#xa0;; %2 sous %3. Cliquez pour la liste.</translation>
    </message>
    <message>
        <source>No entry scores under %1</source>
        <translation>Aucune entrée sous %1</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (in no list)</source>
        <translation>%1&#xa0;: %2 (dans aucune liste)</translation>
    </message>
</context>
<context>
    <name>velmora::FormatExportCommand</name>
    <message>
        <source>A .jpz file</source>
        <translation>Un fichier .jpz</translation>
    </message>
    <message>
        <source>An .xd file</source>
        <translation>Un fichier .xd</translation>
    </message>
    <message>
        <source>Crossword Compiler puzzles (*.jpz)</source>
        <translation>Grilles Crossword Compiler (*.jpz)</translation>
    </message>
    <message>
        <source>xd crosswords (*.xd)</source>
        <translation>Mots croisés xd (*.xd)</translation>
    </message>
    <message>
        <source>Export as .jpz</source>
        <translation>Exporter en .jpz</translation>
    </message>
    <message>
        <source>Export as .xd</source>
        <translation>Exporter en .xd</translation>
    </message>
</context>
<context>
    <name>velmora::GridCommands</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>Case &amp;noire</translation>
    </message>
    <message>
        <source>A block on the current square, and on its partners under the symmetry</source>
        <translation>Une case noire sur la case en cours, et sur ses partenaires selon la symétrie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Bar on the &amp;Right</source>
        <translation>Barre à &amp;droite</translation>
    </message>
    <message>
        <source>Bar Belo&amp;w</source>
        <translation>Barre en &amp;bas</translation>
    </message>
</context>
<context>
    <name>velmora::GridKindTools</name>
    <message>
        <source>&amp;Rebus Entry…</source>
        <translation>Sa&amp;isie de rébus…</translation>
    </message>
    <message>
        <source>&amp;Diagramless</source>
        <translation>Sans sc&amp;héma</translation>
    </message>
    <message>
        <source>&amp;Number the Standard Way</source>
        <translation>N&amp;uméroter de façon standard</translation>
    </message>
    <message>
        <source>This puzzle has its own numbers.</source>
        <translation>Cette grille a ses propres numéros.</translation>
    </message>
</context>
<context>
    <name>velmora::GridSizeDialog</name>
    <message>
        <source>Grid Size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Colonnes × lignes&#xa0;:</translation>
    </message>
    <message>
        <source>The cells are kept where they still fit.</source>
        <translation>Les cases sont conservées là où elles tiennent encore.</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language of the windows:</source>
        <translation>&amp;Langue des fenêtres&#xa0;:</translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <extracomment>the first entry of the language list; %1 is the system&apos;s language, as Velmora takes it</extracomment>
        <translation>Celle du système (%1)</translation>
    </message>
    <message>
        <source>Velmora shows its windows in the language chosen here from its next start.</source>
        <translation>Velmora affiche ses fenêtres dans la langue choisie ici à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Langue…</translation>
    </message>
</context>
<context>
    <name>velmora::NewPuzzleDialog</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>%1 × %1</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Autre taille</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Columns × rows:</source>
        <translation>&amp;Colonnes × lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Free-form: letters typed into an empty grid</source>
        <translation>Grille &amp;libre&#xa0;: lettres tapées dans une grille vide</translation>
    </message>
    <message>
        <source>&amp;Blocks and white squares</source>
        <translation>Cases &amp;noires et cases blanches</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>S&amp;ymétrie&#xa0;:</translation>
    </message>
    <message>
        <source>Starter &amp;pattern:</source>
        <translation>&amp;Modèle de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Picture of the grid</source>
        <translation>Image de la grille</translation>
    </message>
    <message>
        <source>Empty grid</source>
        <translation>Grille vide</translation>
    </message>
    <message>
        <source>Pattern %1: %2 blocks, %3 words</source>
        <translation>Modèle %1&#xa0;: %2 cases noires, %3 mots</translation>
    </message>
    <message>
        <source>Puzzle &amp;language:</source>
        <translation>Lan&amp;gue de la grille&#xa0;:</translation>
    </message>
    <message>
        <source>Ba&amp;rs (cryptic)</source>
        <translation>&amp;Barres (cryptique)</translation>
    </message>
</context>
<context>
    <name>velmora::PaneCycle</name>
    <message>
        <source>Ne&amp;xt Pane</source>
        <translation>Volet &amp;suivant</translation>
    </message>
    <message>
        <source>Pre&amp;vious Pane</source>
        <translation>Volet p&amp;récédent</translation>
    </message>
</context>
<context>
    <name>velmora::PrintChoiceDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Options d’impression</translation>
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
        <translation>&amp;Lettre US (8,5 × 11 po)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The puzzle &amp;and its answer key</source>
        <translation>La grille &amp;et ses solutions</translation>
    </message>
    <message>
        <source>The &amp;puzzle only</source>
        <translation>La &amp;grille seule</translation>
    </message>
    <message>
        <source>The answer &amp;key only</source>
        <translation>Les &amp;solutions seules</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Ligne pour le nom et la date</translation>
    </message>
</context>
<context>
    <name>velmora::PrintCommand</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>velmora::PuzExportCommand</name>
    <message>
        <source>Across Lite puzzles (*.puz)</source>
        <translation>Grilles Across Lite (*.puz)</translation>
    </message>
    <message>
        <source>Export as .puz</source>
        <translation>Exporter en .puz</translation>
    </message>
</context>
<context>
    <name>velmora::PuzzleFiles</name>
    <message>
        <source>Crossword puzzles (*.ipuz)</source>
        <translation>Mots croisés (*.ipuz)</translation>
    </message>
    <message>
        <source>Save changes to the puzzle?</source>
        <translation>Enregistrer les modifications de la grille&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 as a new .ipuz file?</source>
        <translation>Enregistrer les modifications de %1 dans un nouveau fichier .ipuz&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Save Puzzle As</source>
        <translation>Enregistrer la grille sous</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Ouvrir une grille</translation>
    </message>
    <message>
        <source>%1 as %2 (row %3, column %4)</source>
        <translation>%1 en %2 (ligne %3, colonne %4)</translation>
    </message>
    <message>
        <source>%1 holds letters with accents, which Velmora&apos;s grids of A to Z cannot hold: %2. Open it with these letters without their accents? Saving it then keeps them so.</source>
        <translation>%1 contient des lettres accentuées, que les grilles de Velmora, de A à Z, ne peuvent pas contenir&#xa0;: %2. L’ouvrir avec ces lettres sans leurs accents&#xa0;? L’enregistrer les garde alors ainsi.</translation>
    </message>
    <message>
        <source>Crossword puzzles (*.ipuz *.puz *.jpz *.xd)</source>
        <translation>Mots croisés (*.ipuz *.puz *.jpz *.xd)</translation>
    </message>
</context>
<context>
    <name>velmora::SinglePageCommand</name>
    <message>
        <source>Web page (*.html)</source>
        <translation>Page Web (*.html)</translation>
    </message>
    <message>
        <source>Export Single Web Page</source>
        <translation>Exporter une seule page Web</translation>
    </message>
    <message>
        <source>Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)</source>
        <translation>Velmora n’a pas pu ouvrir la page dans votre navigateur. Ouvrez vous-même %1 dans votre navigateur. (%2)</translation>
    </message>
    <message>
        <source>Velmora has created the web page %1.<byte value="xd"/>
<byte value="xd"/>
Would you like to view the page now?</source>
        <translation>Velmora a créé la page Web %1.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous voir la page maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>velmora::SolverMessagesDock</name>
    <message>
        <source>Solver Messages</source>
        <translation>Messages au joueur</translation>
    </message>
    <message>
        <source>Show or hide the messages the solver&apos;s pages show</source>
        <translation>Afficher ou masquer les messages que montrent les pages du joueur</translation>
    </message>
</context>
<context>
    <name>velmora::SquareEntry</name>
    <message>
        <source>Letters of the square</source>
        <translation>Lettres de la case</translation>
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
        <translation>%1 (exclu)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>It leaves a crossing slot that no word fits</source>
        <translation>Il laisse un emplacement croisé où aucun mot ne convient</translation>
    </message>
    <message>
        <source>On the exclusion list: Autofill never uses it (Grid &gt; Word Lists… allows it)</source>
        <translation>Sur la liste d’exclusion&#xa0;: le remplissage automatique ne l’utilise jamais (Grille &gt; Listes de mots… l’autorise)</translation>
    </message>
    <message>
        <source>The fewest words a crossing slot keeps once the word is placed: more is easier to finish</source>
        <translation>Le moins de mots qu’il reste à un emplacement croisé une fois le mot placé&#xa0;: plus, c’est plus facile à finir</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Laisse</translation>
    </message>
    <message numerus="yes">
        <source>Placed, it leaves %n words to its tightest crossing slot</source>
        <translation>
            <numerusform>Placé, il laisse %n mot à son emplacement croisé le plus serré</numerusform>
            <numerusform>Placé, il laisse %n mots à son emplacement croisé le plus serré</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SuggestionsPanel</name>
    <message>
        <source>Suggestions</source>
        <translation>Propositions</translation>
    </message>
    <message>
        <source>Filter: letters the word contains</source>
        <translation>Filtre&#xa0;: lettres que contient le mot</translation>
    </message>
    <message>
        <source>&amp;Hide dead ends</source>
        <translation>&amp;Masquer les impasses</translation>
    </message>
    <message>
        <source>Hide the words that would leave a crossing slot with no word at all</source>
        <translation>Masquer les mots qui laisseraient un emplacement croisé sans aucun mot</translation>
    </message>
    <message>
        <source>No word runs through the current square.</source>
        <translation>Aucun mot ne passe par la case en cours.</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>the slot, its letters so far, and how many words fit it</extracomment>
        <translation>%1&#xa0;: %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Place in %1</source>
        <translation>&amp;Placer en %1</translation>
    </message>
    <message>
        <source>&amp;Never Here</source>
        <translation>&amp;Jamais ici</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 from now on in this run</source>
        <translation>Le remplissage automatique écarte désormais %1 de %2 pendant cette session</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Proposition</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TfrmAddClues</name>
    <message>
        <source>Add Clues</source>
        <translation>Ajouter les définitions</translation>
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
        <translation>Velmora, créateur de mots croisés</translation>
    </message>
    <message>
        <source>Welcome message:</source>
        <translation>Message d’accueil&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;Incorrect&quot; message:</source>
        <translation>Message «&#xa0;Incorrect&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;Correct&quot; message:</source>
        <translation>Message «&#xa0;Correct&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Add Clues</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Export to Web</source>
        <translation>Export Web</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Velmora © 2026 The Velmora developers. Free for teachers and puzzle makers.</source>
        <translation>Velmora © 2026 L’équipe Velmora. Libre pour enseignants et verbicrucistes.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Move On After a Letter</source>
        <translation>Passer à la case &amp;suivante après une lettre</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Si&amp;ze…</source>
        <translation>&amp;Taille…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>&amp;Symétrie</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Cercle</translation>
    </message>
    <message>
        <source>S&amp;hade</source>
        <translation>&amp;Ombrer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Propert&amp;ies…</source>
        <translation>&amp;Propriétés…</translation>
    </message>
    <message>
        <source>Add C&amp;lues</source>
        <translation>Ajouter les dé&amp;finitions</translation>
    </message>
    <message>
        <source>Export to &amp;Web…</source>
        <translation>Exporter vers le &amp;Web…</translation>
    </message>
    <message>
        <source>Export as .p&amp;uz…</source>
        <translation>Exporter en .p&amp;uz…</translation>
    </message>
    <message>
        <source>Export Single Web Pa&amp;ge…</source>
        <translation>Exporter une seu&amp;le page Web…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>Informa&amp;tion</source>
        <translation>Informa&amp;tions</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>%1[*] - Velmora</source>
        <translation>%1[*] – Velmora</translation>
    </message>
    <message>
        <source>Export as .&amp;jpz…</source>
        <translation>Exporter en .&amp;jpz…</translation>
    </message>
    <message>
        <source>Export as .&amp;xd…</source>
        <translation>Exporter en .&amp;xd…</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmInfo</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information on Velmora:</source>
        <translation>Informations sur Velmora&#xa0;:</translation>
    </message>
    <message>
        <source>Velmora is made with C++ and Qt 6. Please send problem reports and questions to the project at this address:</source>
        <translation>Velmora est écrit en C++ avec Qt 6. Veuillez envoyer vos signalements de problèmes et vos questions au projet à cette adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Version %1, built %2</source>
        <translation>Version %1, compilée le %2</translation>
    </message>
</context>
<context>
    <name>velmora::TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Droits d’auteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Welcome message:</source>
        <translation>Message d’a&amp;ccueil&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;&amp;Incorrect&quot; message:</source>
        <translation>Message «&#xa0;&amp;Incorrect&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;C&amp;orrect&quot; message:</source>
        <translation>Message «&#xa0;C&amp;orrect&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>A message left empty is the main window&apos;s.</source>
        <translation>Un message laissé vide est celui de la fenêtre principale.</translation>
    </message>
    <message>
        <source>c&amp;heck squares and words</source>
        <translation>&amp;vérifier cases et mots</translation>
    </message>
    <message>
        <source>&amp;reveal</source>
        <translation>&amp;révéler</translation>
    </message>
    <message>
        <source>use a&amp;utocheck</source>
        <translation>utiliser la vérification a&amp;utomatique</translation>
    </message>
    <message>
        <source>ch&amp;eat</source>
        <translation>tric&amp;her</translation>
    </message>
    <message>
        <source>see the ti&amp;mer</source>
        <translation>voir le chrono&amp;mètre</translation>
    </message>
    <message>
        <source>Solvers may:</source>
        <translation>Les joueurs peuvent&#xa0;:</translation>
    </message>
    <message>
        <source>On the single web page, where &quot;Check my answers&quot; always stays.</source>
        <translation>Sur la page Web unique, où «&#xa0;Check my answers&#xa0;» reste toujours.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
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
        <translation>Listes de mots</translation>
    </message>
    <message>
        <source>&amp;Lists, in order: the first list that has a word gives its score</source>
        <translation>&amp;Listes, dans l’ordre&#xa0;: la première liste qui contient un mot lui donne son score</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Add S&amp;COWL</source>
        <translation>Ajouter S&amp;COWL</translation>
    </message>
    <message>
        <source>Add Lan&amp;guage List</source>
        <translation>Ajouter une liste de lan&amp;gue</translation>
    </message>
    <message>
        <source>Debian&apos;s word list of another language: its words score %1 unless a list above it gives them a score</source>
        <translation>La liste de mots Debian d’une autre langue&#xa0;: ses mots ont le score %1, sauf si une liste au-dessus leur en donne un</translation>
    </message>
    <message>
        <source>&amp;%1 (%2 is not installed)</source>
        <translation>&amp;%1 (%2 n’est pas installé)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>SCOWL&apos;s &amp;English:</source>
        <translation>Anglai&amp;s de SCOWL&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Proper names (SCOWL&apos;s upper-case and proper-name lists)</source>
        <translation>Noms &amp;propres (listes de majuscules et de noms propres de SCOWL)</translation>
    </message>
    <message>
        <source>Also the capitalised entries of the other languages&apos; lists, and the ones with a capital after their first letter (ABC, GHz); German nouns are always taken</source>
        <translation>Aussi les entrées à majuscule des listes des autres langues, et celles qui ont une majuscule après leur première lettre (ABC, GHz)&#xa0;; les noms allemands sont toujours pris</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>Score mi&amp;nimal&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Never suggest
(a word a line):</source>
        <translation>Ne &amp;jamais suggérer
(un mot par ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave &amp;offensive words out of every fill (Velmora&apos;s exclusion list)</source>
        <translation>Laisser les mots &amp;offensants hors de tout remplissage (liste d’exclusion de Velmora)</translation>
    </message>
    <message>
        <source>Slurs and obscenities from the cuss and LDNOOBW lists, of each list&apos;s language and of English (of every language for English lists): Autofill never uses them, and the suggestions show them last</source>
        <translation>Injures et obscénités des listes cuss et LDNOOBW, dans la langue de chaque liste et en anglais (dans toutes les langues pour les listes anglaises)&#xa0;: le remplissage automatique ne les utilise jamais, et les suggestions les montrent en dernier</translation>
    </message>
    <message>
        <source>Words of the exclusion list that fills may use all the same; the words you add with Grid &gt; Add Word to My List are allowed too</source>
        <translation>Mots de la liste d’exclusion que les remplissages peuvent utiliser quand même&#xa0;; les mots ajoutés avec Grille &gt; Ajouter le mot à ma liste sont aussi autorisés</translation>
    </message>
    <message>
        <source>Allo&amp;w all the same
(a word a line):</source>
        <translation>Autoriser &amp;quand même
(un mot par ligne)&#xa0;:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>How long Autofill looks for a better fill before it stops with the best it found</source>
        <translation>Combien de temps le remplissage automatique cherche un meilleur remplissage avant de s’arrêter sur le meilleur trouvé</translation>
    </message>
    <message>
        <source>Autofill &amp;time:</source>
        <translation>Durée du remplissage au&amp;tomatique&#xa0;:</translation>
    </message>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dict *.lst);;All files (*)</source>
        <translation>Listes de mots (*.txt *.dict *.lst);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add Word List</source>
        <translation>Ajouter une liste de mots</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln lines skipped</source>
        <translation>
            <numerusform>, %Ln ligne ignorée</numerusform>
            <numerusform>, %Ln lignes ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln entries passed over (a character outside A to Z left)</source>
        <translation>
            <numerusform>, %Ln entrée écartée (il restait un caractère hors de A à Z)</numerusform>
            <numerusform>, %Ln entrées écartées (il restait un caractère hors de A à Z)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::WordTools</name>
    <message>
        <source>&amp;Autofill</source>
        <translation>&amp;Remplissage automatique</translation>
    </message>
    <message>
        <source>Fill A&amp;gain</source>
        <translation>Re&amp;mplir à nouveau</translation>
    </message>
    <message>
        <source>Fill the squares of the last Autofill again, with other words where the grid allows</source>
        <translation>Remplir à nouveau les cases du dernier remplissage automatique, avec d’autres mots là où la grille le permet</translation>
    </message>
    <message>
        <source>Add &amp;Word to My List</source>
        <translation>Ajouter le mot à ma &amp;liste</translation>
    </message>
    <message>
        <source>Word &amp;Lists…</source>
        <translation>Listes &amp;de mots…</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Propositions</translation>
    </message>
    <message>
        <source>Autofill keeps %1 out of %2 for the rest of this run.</source>
        <translation>Le remplissage automatique écarte %1 de %2 pour le reste de cette session.</translation>
    </message>
    <message>
        <source>Autofill fills the white squares of a grid with blocks.</source>
        <translation>Le remplissage automatique remplit les cases blanches d’une grille à cases noires.</translation>
    </message>
    <message>
        <source>The word lists are still being read: try again in a moment.</source>
        <translation>Les listes de mots sont encore en cours de lecture&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Every white square there has a letter: there is nothing to fill.</source>
        <translation>Chaque case blanche y a une lettre&#xa0;: il n’y a rien à remplir.</translation>
    </message>
    <message>
        <source>Fill Again fills the squares of the last Autofill anew, but every one of them has been changed since, or no Autofill has run yet.</source>
        <translation>«&#xa0;Remplir à nouveau&#xa0;» remplit de nouveau les cases du dernier remplissage automatique, mais chacune a été modifiée depuis, ou aucun remplissage automatique n’a encore eu lieu.</translation>
    </message>
    <message>
        <source>%1 is in your list now (%2).</source>
        <translation>%1 est maintenant dans votre liste (%2).</translation>
    </message>
</context>
</TS>
