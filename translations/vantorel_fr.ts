<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Files and folders to add to the input list; after &quot;--&quot; every argument is one, also one that begins with a dash.</source>
        <extracomment>Keep &quot;--&quot; as it is typed.</extracomment>
        <translation>Fichiers et dossiers à ajouter à la liste ; après « -- », chaque argument en est un, même s&apos;il commence par un tiret.</translation>
    </message>
    <message>
        <source>Lists the files of a list that do not contain a phrase.
Each FILE or FOLDER given joins the input list as if dropped on it: a file
as it is, a folder with the files of its whole tree.
vantorel --lacking PHRASE [PATH...] searches without a window: see
vantorel --lacking --help.</source>
        <extracomment>The command line&apos;s help. Keep FILE and FOLDER, which the usage line names; keep the lines under 80 characters.</extracomment>
        <translation>Liste les fichiers d&apos;une liste qui ne contiennent pas un texte.
Chaque FILE ou FOLDER donné rejoint la liste comme s&apos;il y était déposé :
un fichier tel quel, un dossier avec tous les fichiers de son arborescence.
vantorel --lacking PHRASE [PATH...] cherche sans fenêtre : voir
vantorel --lacking --help.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>aucun affichage X (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>the X display %1 (Qt&apos;s xcb plugin is missing)</source>
        <translation>l’affichage X %1 (le greffon xcb de Qt est absent)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (Qt&apos;s Wayland plugin is missing)</source>
        <translation>l’affichage Wayland %1 (le greffon Wayland de Qt est absent)</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <translation>aucun compositeur Wayland à %1</translation>
    </message>
    <message>
        <source>vantorel: cannot open the window: %1.</source>
        <translation>vantorel : impossible d’ouvrir la fenêtre : %1.</translation>
    </message>
    <message>
        <source>Install the qt6-wayland package for Wayland.</source>
        <translation>Installez le paquet qt6-wayland pour Wayland.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 n’existe plus.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1<byte value="xd"/>
%2at line %3<byte value="xd"/><byte value="xd"/>Please email screenshot of this message to %4</source>
        <extracomment>The report of a failure. %1 is the error&apos;s description, %2 the place in the program that failed (it ends in a space), %3 the line number, %4 the support address. Keep the line breaks (<byte value="xd"/>
 after %1, <byte value="xd"/><byte value="xd"/> before the request) as they are.</extracomment>
        <translation>%1<byte value="xd"/>
%2à la ligne %3<byte value="xd"/><byte value="xd"/>Veuillez envoyer une capture d&apos;écran de ce message à %4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the button &quot;Add All Files In Folder&quot;; use the start of its translation.</extracomment>
        <translation>Vous avez sélectionné trop de fichiers.<byte value="xd"/><byte value="xd"/>Essayez plutôt le bouton « Ajouter un dossier entier ».</translation>
    </message>
    <message>
        <source>Add File(s) - Use Ctrl &amp; Shift to select multiple files</source>
        <translation>Ajouter des fichiers – Ctrl et Maj pour en choisir plusieurs</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern. Translate the name only.</extracomment>
        <translation>Fichiers texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File should look like:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</source>
        <extracomment>The example of a list file shown before the dialog: one full path on each line. The paths may take a folder name of the language (&quot;/home/user/…&quot;) but stay paths.</extracomment>
        <translation>Le fichier doit ressembler à ceci :<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Ajouter des fichiers – maintenez Ctrl pour en choisir plusieurs</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern, &quot;|&quot;. Translate the name only.</extracomment>
        <translation>Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>was not added because it has bad characters in the filename.</source>
        <extracomment>%1 is the path that was not added; it stands alone on the box&apos;s first line.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>n&apos;a pas été ajouté : son nom contient des caractères non valides.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the input list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez le trait | vers la droite, hors de la fenêtre, pour voir les noms en entier.</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the results list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Double-cliquez sur un élément pour le retirer. Déplacez le trait | vers la droite, hors de la fenêtre, pour voir les noms en entier.</translation>
    </message>
    <message>
        <source>Files to search</source>
        <translation>Fichiers à parcourir</translation>
    </message>
    <message>
        <source>Add Files To Search</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add All Files In Folder</source>
        <translation>Ajouter un dossier entier</translation>
    </message>
    <message>
        <source>Load List Of Files From Text File</source>
        <translation>Charger une liste de fichiers</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les exemples</translation>
    </message>
    <message>
        <source>Remove Filenames Containing X</source>
        <translation>Retirer les noms avec X</translation>
    </message>
    <message>
        <source>Remove Filenames Not Cont. X</source>
        <translation>Retirer les noms sans X</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Texte recherché</translation>
    </message>
    <message>
        <source>Match Option</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Start Searching</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Files without the phrase</source>
        <translation>Fichiers sans le texte</translation>
    </message>
    <message>
        <source>Save Results As Text File</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Copy Results To Clipboard</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Remove Results Containing X</source>
        <translation>Retirer résultats avec X</translation>
    </message>
    <message>
        <source>Remove Results Not Cont. X</source>
        <translation>Retirer résultats sans X</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Vider les résultats</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Fichier(s)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Questions? Please contact Team Quillmark at %1</source>
        <extracomment>%1 is the maker&apos;s contact page, an address on the web.</extracomment>
        <translation>Des questions&#xa0;? Contactez l&apos;équipe Quillmark&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remove entries containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Retirer les entrées contenant&#xa0;: </translation>
    </message>
    <message>
        <source>Remove entries not containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Retirer les entrées ne contenant pas&#xa0;: </translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The prompt for the folder scan&apos;s extension. Keep &quot;*&quot;, &quot;txt&quot; and &quot;doc&quot;, which are typed as they are.</extracomment>
        <translation>Saisissez l&apos;extension des fichiers à charger&#xa0;:<byte value="xd"/><byte value="xd"/>(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*|</source>
        <extracomment>The save dialog&apos;s file types: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on. Translate the names only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the dialog that saves the results.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <extracomment>%1 is the full path of the file that exists.</extracomment>
        <translation>Voulez-vous vraiment écraser %1&#xa0;?</translation>
    </message>
    <message>
        <source>Results have been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Click a text area where you normally type and press Ctrl+V to paste the clipboard.</source>
        <translation>Les résultats ont été copiés dans le presse-papiers.<byte value="xd"/><byte value="xd"/>Cliquez dans une zone où vous saisissez du texte et appuyez sur Ctrl+V pour les coller.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>LackingHandOver</name>
    <message>
        <source>the program&apos;s own file</source>
        <translation>le fichier du programme lui-même</translation>
    </message>
</context>
<context>
    <name>PlatformError</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index hors limites</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>The file name buffer is too small to hold the chosen names</source>
        <translation>La mémoire tampon des noms de fichiers est trop petite pour les noms choisis</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>%1 (%2, not a file)</source>
        <extracomment>%1 is the description &quot;Path/File access error&quot;, %2 what the path named instead of a file (&quot;a folder&quot;, &quot;a pipe&quot;, ...).</extracomment>
        <translation>%1 (%2, pas un fichier)</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>%1 (a line break in %2)</source>
        <extracomment>%1 is the description &quot;Bad file name or number&quot;, %2 the name that holds a line break.</extracomment>
        <translation>%1 (un saut de ligne dans %2)</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous ouvrir le dossier où sont rangés ces fichiers d&apos;exemple (pour les consulter avant de travailler dessus)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>Stop</source>
        <extracomment>The start button&apos;s caption while a search runs; a click on it stops the run.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Input search for what phrase.</source>
        <translation>Saisissez le texte à rechercher.</translation>
    </message>
    <message>
        <source>No folders added.</source>
        <translation>Aucun dossier ajouté.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>The progress bar&apos;s text while a file is searched; the file&apos;s name follows it.</extracomment>
        <translation>Traitement&#xa0;: </translation>
    </message>
</context>
</TS>
