<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Files and folders to add to the input list; after &quot;--&quot; every argument is one, also one that begins with a dash.</source>
        <extracomment>Keep &quot;--&quot; as it is typed.</extracomment>
        <translation>Archivos y carpetas que añadir a la lista; tras «--» cada argumento es uno de ellos, aunque empiece por un guion.</translation>
    </message>
    <message>
        <source>Lists the files of a list that do not contain a phrase.
Each FILE or FOLDER given joins the input list as if dropped on it: a file
as it is, a folder with the files of its whole tree.
vantorel --lacking PHRASE [PATH...] searches without a window: see
vantorel --lacking --help.</source>
        <extracomment>The command line&apos;s help. Keep FILE and FOLDER, which the usage line names; keep the lines under 80 characters.</extracomment>
        <translation>Lista los archivos de una lista que no contienen un texto.
Cada FILE o FOLDER indicado entra en la lista como si se soltara en ella:
un archivo tal cual, una carpeta con todos los archivos de su árbol.
vantorel --lacking PHRASE [PATH...] busca sin ventana: consulte
vantorel --lacking --help.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>no hay pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the X display %1 (Qt&apos;s xcb plugin is missing)</source>
        <translation>la pantalla X %1 (falta el complemento xcb de Qt)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (Qt&apos;s Wayland plugin is missing)</source>
        <translation>la pantalla Wayland %1 (falta el complemento Wayland de Qt)</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <translation>no hay compositor Wayland en %1</translation>
    </message>
    <message>
        <source>vantorel: cannot open the window: %1.</source>
        <translation>vantorel: no se puede abrir la ventana: %1.</translation>
    </message>
    <message>
        <source>Install the qt6-wayland package for Wayland.</source>
        <translation>Instale el paquete qt6-wayland para Wayland.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 ya no existe.</translation>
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
%2en la línea %3<byte value="xd"/><byte value="xd"/>Envíe una captura de pantalla de este mensaje a %4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the button &quot;Add All Files In Folder&quot;; use the start of its translation.</extracomment>
        <translation>Ha seleccionado demasiados archivos.<byte value="xd"/><byte value="xd"/>Pruebe a añadirlos con el botón «Añadir carpeta entera».</translation>
    </message>
    <message>
        <source>Add File(s) - Use Ctrl &amp; Shift to select multiple files</source>
        <translation>Añadir archivos: use Ctrl y Mayús para seleccionar varios</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern. Translate the name only.</extracomment>
        <translation>Archivos de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>File should look like:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</source>
        <extracomment>The example of a list file shown before the dialog: one full path on each line. The paths may take a folder name of the language (&quot;/home/user/…&quot;) but stay paths.</extracomment>
        <translation>El archivo debe tener este aspecto:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Añadir archivos: mantenga Ctrl para seleccionar varios</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern, &quot;|&quot;. Translate the name only.</extracomment>
        <translation>Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>was not added because it has bad characters in the filename.</source>
        <extracomment>%1 is the path that was not added; it stands alone on the box&apos;s first line.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>no se añadió porque su nombre contiene caracteres no válidos.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the input list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | a la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the results list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Haga doble clic en un elemento para quitarlo. Mueva la línea | a la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
    <message>
        <source>Files to search</source>
        <translation>Archivos en los que buscar</translation>
    </message>
    <message>
        <source>Add Files To Search</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add All Files In Folder</source>
        <translation>Añadir carpeta entera</translation>
    </message>
    <message>
        <source>Load List Of Files From Text File</source>
        <translation>Cargar lista de archivos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <source>Remove Filenames Containing X</source>
        <translation>Quitar nombres con X</translation>
    </message>
    <message>
        <source>Remove Filenames Not Cont. X</source>
        <translation>Quitar nombres sin X</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Texto buscado</translation>
    </message>
    <message>
        <source>Match Option</source>
        <translation>Coincidencia</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Start Searching</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Files without the phrase</source>
        <translation>Archivos sin el texto</translation>
    </message>
    <message>
        <source>Save Results As Text File</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Copy Results To Clipboard</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Remove Results Containing X</source>
        <translation>Quitar resultados con X</translation>
    </message>
    <message>
        <source>Remove Results Not Cont. X</source>
        <translation>Quitar resultados sin X</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Vaciar resultados</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Archivo(s)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Questions? Please contact Team Quillmark at %1</source>
        <extracomment>%1 is the maker&apos;s contact page, an address on the web.</extracomment>
        <translation>¿Preguntas? Póngase en contacto con el equipo de Quillmark en %1</translation>
    </message>
    <message>
        <source>Remove entries containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Quitar las entradas que contengan: </translation>
    </message>
    <message>
        <source>Remove entries not containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Quitar las entradas que no contengan: </translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The prompt for the folder scan&apos;s extension. Keep &quot;*&quot;, &quot;txt&quot; and &quot;doc&quot;, which are typed as they are.</extracomment>
        <translation>Introduzca la extensión de los archivos que cargar:<byte value="xd"/><byte value="xd"/>(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*|</source>
        <extracomment>The save dialog&apos;s file types: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on. Translate the names only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the dialog that saves the results.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <extracomment>%1 is the full path of the file that exists.</extracomment>
        <translation>¿Seguro que quiere sobrescribir %1?</translation>
    </message>
    <message>
        <source>Results have been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Click a text area where you normally type and press Ctrl+V to paste the clipboard.</source>
        <translation>Los resultados se han copiado al portapapeles.<byte value="xd"/><byte value="xd"/>Haga clic en un área donde suela escribir y pulse Ctrl+V para pegarlos.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>LackingHandOver</name>
    <message>
        <source>the program&apos;s own file</source>
        <translation>el propio archivo del programa</translation>
    </message>
</context>
<context>
    <name>PlatformError</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fuera de los límites</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>The file name buffer is too small to hold the chosen names</source>
        <translation>El búfer de nombres de archivo es demasiado pequeño para los nombres elegidos</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>%1 (%2, not a file)</source>
        <extracomment>%1 is the description &quot;Path/File access error&quot;, %2 what the path named instead of a file (&quot;a folder&quot;, &quot;a pipe&quot;, ...).</extracomment>
        <translation>%1 (%2, no un archivo)</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>%1 (a line break in %2)</source>
        <extracomment>%1 is the description &quot;Bad file name or number&quot;, %2 the name that holds a line break.</extracomment>
        <translation>%1 (un salto de línea en %2)</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Quiere abrir la carpeta donde se guardan estos archivos de ejemplo (para verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>Stop</source>
        <extracomment>The start button&apos;s caption while a search runs; a click on it stops the run.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Input search for what phrase.</source>
        <translation>Escriba el texto que buscar.</translation>
    </message>
    <message>
        <source>No folders added.</source>
        <translation>No se añadió ninguna carpeta.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>The progress bar&apos;s text while a file is searched; the file&apos;s name follows it.</extracomment>
        <translation>Procesando: </translation>
    </message>
</context>
</TS>
