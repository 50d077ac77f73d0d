<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms an und beendet sich.</translation>
    </message>
    <message>
        <source>Files and folders to add to the input list; after &quot;--&quot; every argument is one, also one that begins with a dash.</source>
        <extracomment>Keep &quot;--&quot; as it is typed.</extracomment>
        <translation>Dateien und Ordner für die Liste; nach „--“ ist jedes Argument eines davon, auch wenn es mit einem Bindestrich beginnt.</translation>
    </message>
    <message>
        <source>Lists the files of a list that do not contain a phrase.
Each FILE or FOLDER given joins the input list as if dropped on it: a file
as it is, a folder with the files of its whole tree.
vantorel --lacking PHRASE [PATH...] searches without a window: see
vantorel --lacking --help.</source>
        <extracomment>The command line&apos;s help. Keep FILE and FOLDER, which the usage line names; keep the lines under 80 characters.</extracomment>
        <translation>Listet die Dateien einer Liste auf, die einen Text nicht enthalten.
Jedes angegebene FILE oder FOLDER kommt in die Liste, als wäre es darauf
gezogen worden: eine Datei wie sie ist, ein Ordner mit allen Dateien darin.
vantorel --lacking PHRASE [PATH...] sucht ohne Fenster: siehe
vantorel --lacking --help.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>kein X-Display (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the X display %1 (Qt&apos;s xcb plugin is missing)</source>
        <translation>das X-Display %1 (Qts xcb-Plugin fehlt)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (Qt&apos;s Wayland plugin is missing)</source>
        <translation>das Wayland-Display %1 (Qts Wayland-Plugin fehlt)</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <translation>kein Wayland-Compositor unter %1</translation>
    </message>
    <message>
        <source>vantorel: cannot open the window: %1.</source>
        <translation>vantorel: Das Fenster kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>Install the qt6-wayland package for Wayland.</source>
        <translation>Installieren Sie für Wayland das Paket qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 existiert nicht mehr.</translation>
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
%2bei Zeile %3<byte value="xd"/><byte value="xd"/>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an %4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the button &quot;Add All Files In Folder&quot;; use the start of its translation.</extracomment>
        <translation>Sie haben zu viele Dateien ausgewählt.<byte value="xd"/><byte value="xd"/>Bitte fügen Sie sie über die Schaltfläche „Ganzen Ordner hinzufügen“ hinzu.</translation>
    </message>
    <message>
        <source>Add File(s) - Use Ctrl &amp; Shift to select multiple files</source>
        <translation>Datei(en) hinzufügen – Mehrfachauswahl mit Strg und Umschalt</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern. Translate the name only.</extracomment>
        <translation>Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File should look like:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</source>
        <extracomment>The example of a list file shown before the dialog: one full path on each line. The paths may take a folder name of the language (&quot;/home/user/…&quot;) but stay paths.</extracomment>
        <translation>Die Datei sollte so aussehen:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>usw.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Datei(en) hinzufügen – Mehrfachauswahl mit gedrückter Strg-Taste</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern, &quot;|&quot;. Translate the name only.</extracomment>
        <translation>Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>was not added because it has bad characters in the filename.</source>
        <extracomment>%1 is the path that was not added; it stands alone on the box&apos;s first line.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>wurde nicht hinzugefügt, weil der Dateiname ungültige Zeichen enthält.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the input list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Ziehen Sie Dateien hierher. Doppelklick auf einen Eintrag entfernt ihn. Ziehen Sie die |-Linie nach rechts aus dem Fenster, um die ganzen Namen zu sehen.</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the results list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Doppelklick auf einen Eintrag entfernt ihn. Ziehen Sie die |-Linie nach rechts aus dem Fenster, um die ganzen Namen zu sehen.</translation>
    </message>
    <message>
        <source>Files to search</source>
        <translation>Zu durchsuchende Dateien</translation>
    </message>
    <message>
        <source>Add Files To Search</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add All Files In Folder</source>
        <translation>Ganzen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Load List Of Files From Text File</source>
        <translation>Dateiliste aus Textdatei laden</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>Remove Filenames Containing X</source>
        <translation>Namen mit X entfernen</translation>
    </message>
    <message>
        <source>Remove Filenames Not Cont. X</source>
        <translation>Namen ohne X entfernen</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Match Option</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Start Searching</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Files without the phrase</source>
        <translation>Dateien ohne den Suchtext</translation>
    </message>
    <message>
        <source>Save Results As Text File</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Copy Results To Clipboard</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Remove Results Containing X</source>
        <translation>Ergebnisse mit X entfernen</translation>
    </message>
    <message>
        <source>Remove Results Not Cont. X</source>
        <translation>Ergebnisse ohne X entfernen</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Ergebnisse leeren</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Datei(en)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Questions? Please contact Team Quillmark at %1</source>
        <extracomment>%1 is the maker&apos;s contact page, an address on the web.</extracomment>
        <translation>Fragen? Wenden Sie sich bitte an das Team von Quillmark: %1</translation>
    </message>
    <message>
        <source>Remove entries containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Einträge entfernen, die Folgendes enthalten: </translation>
    </message>
    <message>
        <source>Remove entries not containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Einträge entfernen, die Folgendes nicht enthalten: </translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The prompt for the folder scan&apos;s extension. Keep &quot;*&quot;, &quot;txt&quot; and &quot;doc&quot;, which are typed as they are.</extracomment>
        <translation>Dateiendung der zu ladenden Dateien eingeben:<byte value="xd"/><byte value="xd"/>(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner auswählen:</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*|</source>
        <extracomment>The save dialog&apos;s file types: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on. Translate the names only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the dialog that saves the results.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <extracomment>%1 is the full path of the file that exists.</extracomment>
        <translation>Soll %1 wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Results have been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Click a text area where you normally type and press Ctrl+V to paste the clipboard.</source>
        <translation>Die Ergebnisse wurden in die Zwischenablage kopiert.<byte value="xd"/><byte value="xd"/>Klicken Sie in ein Feld, in das Sie sonst Text eingeben, und drücken Sie Strg+V, um sie einzufügen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>LackingHandOver</name>
    <message>
        <source>the program&apos;s own file</source>
        <translation>die eigene Programmdatei</translation>
    </message>
</context>
<context>
    <name>PlatformError</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder ungültige Dateinummer</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ein-/Ausgabefehler des Geräts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>The file name buffer is too small to hold the chosen names</source>
        <translation>Der Puffer für die Dateinamen ist zu klein für die ausgewählten Namen</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>%1 (%2, not a file)</source>
        <extracomment>%1 is the description &quot;Path/File access error&quot;, %2 what the path named instead of a file (&quot;a folder&quot;, &quot;a pipe&quot;, ...).</extracomment>
        <translation>%1 (%2, keine Datei)</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>%1 (a line break in %2)</source>
        <extracomment>%1 is the description &quot;Bad file name or number&quot;, %2 the name that holds a line break.</extracomment>
        <translation>%1 (ein Zeilenumbruch in %2)</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll der Ordner mit diesen Beispieldateien geöffnet werden (damit Sie sie ansehen können, bevor Sie damit arbeiten)?</translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>Stop</source>
        <extracomment>The start button&apos;s caption while a search runs; a click on it stops the run.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Input search for what phrase.</source>
        <translation>Bitte geben Sie den Suchtext ein.</translation>
    </message>
    <message>
        <source>No folders added.</source>
        <translation>Keine Ordner hinzugefügt.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>The progress bar&apos;s text while a file is searched; the file&apos;s name follows it.</extracomment>
        <translation>Durchsuche: </translation>
    </message>
</context>
</TS>
