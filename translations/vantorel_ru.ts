<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>Files and folders to add to the input list; after &quot;--&quot; every argument is one, also one that begins with a dash.</source>
        <extracomment>Keep &quot;--&quot; as it is typed.</extracomment>
        <translation>Файлы и папки для добавления в список; после «--» каждый аргумент считается таким, даже если начинается с дефиса.</translation>
    </message>
    <message>
        <source>Lists the files of a list that do not contain a phrase.
Each FILE or FOLDER given joins the input list as if dropped on it: a file
as it is, a folder with the files of its whole tree.
vantorel --lacking PHRASE [PATH...] searches without a window: see
vantorel --lacking --help.</source>
        <extracomment>The command line&apos;s help. Keep FILE and FOLDER, which the usage line names; keep the lines under 80 characters.</extracomment>
        <translation>Показывает файлы списка, в которых нет заданной фразы.
Каждый указанный FILE или FOLDER добавляется в список, как если бы его
перетащили туда: файл как есть, папка — со всеми файлами её дерева.
vantorel --lacking PHRASE [PATH...] ищет без окна: см.
vantorel --lacking --help.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>нет дисплея X (DISPLAY не задан)</translation>
    </message>
    <message>
        <source>the X display %1 (Qt&apos;s xcb plugin is missing)</source>
        <translation>дисплей X %1 (нет модуля xcb для Qt)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (Qt&apos;s Wayland plugin is missing)</source>
        <translation>дисплей Wayland %1 (нет модуля Wayland для Qt)</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <translation>нет композитора Wayland по адресу %1</translation>
    </message>
    <message>
        <source>vantorel: cannot open the window: %1.</source>
        <translation>vantorel: не удаётся открыть окно: %1.</translation>
    </message>
    <message>
        <source>Install the qt6-wayland package for Wayland.</source>
        <translation>Для Wayland установите пакет qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 больше не существует.</translation>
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
%2в строке %3<byte value="xd"/><byte value="xd"/>Отправьте, пожалуйста, снимок экрана с этим сообщением на адрес %4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the button &quot;Add All Files In Folder&quot;; use the start of its translation.</extracomment>
        <translation>Выбрано слишком много файлов.<byte value="xd"/><byte value="xd"/>Попробуйте добавить их кнопкой «Добавить всю папку».</translation>
    </message>
    <message>
        <source>Add File(s) - Use Ctrl &amp; Shift to select multiple files</source>
        <translation>Добавить файлы — Ctrl и Shift выбирают несколько файлов</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern. Translate the name only.</extracomment>
        <translation>Текстовые файлы (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File should look like:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</source>
        <extracomment>The example of a list file shown before the dialog: one full path on each line. The paths may take a folder name of the language (&quot;/home/user/…&quot;) but stay paths.</extracomment>
        <translation>Файл должен выглядеть так:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>и т. д.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Добавить файлы — удерживайте Ctrl, чтобы выбрать несколько</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern, &quot;|&quot;. Translate the name only.</extracomment>
        <translation>Все файлы (*.*)|*.*|</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>was not added because it has bad characters in the filename.</source>
        <extracomment>%1 is the path that was not added; it stands alone on the box&apos;s first line.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>не добавлен: в имени файла есть недопустимые символы.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the input list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Перетащите сюда файлы. Двойной щелчок по элементу удаляет его. Сдвиньте черту | вправо за край окна, чтобы увидеть имена полностью.</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the results list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Двойной щелчок по элементу удаляет его. Сдвиньте черту | вправо за край окна, чтобы увидеть имена полностью.</translation>
    </message>
    <message>
        <source>Files to search</source>
        <translation>Файлы для поиска</translation>
    </message>
    <message>
        <source>Add Files To Search</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add All Files In Folder</source>
        <translation>Добавить всю папку</translation>
    </message>
    <message>
        <source>Load List Of Files From Text File</source>
        <translation>Загрузить список файлов</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить примеры</translation>
    </message>
    <message>
        <source>Remove Filenames Containing X</source>
        <translation>Убрать имена с X</translation>
    </message>
    <message>
        <source>Remove Filenames Not Cont. X</source>
        <translation>Убрать имена без X</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Фраза</translation>
    </message>
    <message>
        <source>Match Option</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Start Searching</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Files without the phrase</source>
        <translation>Файлы без фразы</translation>
    </message>
    <message>
        <source>Save Results As Text File</source>
        <translation>Сохранить результаты</translation>
    </message>
    <message>
        <source>Copy Results To Clipboard</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>Remove Results Containing X</source>
        <translation>Убрать результаты с X</translation>
    </message>
    <message>
        <source>Remove Results Not Cont. X</source>
        <translation>Убрать результаты без X</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Очистить результаты</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Ход поиска</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Questions? Please contact Team Quillmark at %1</source>
        <extracomment>%1 is the maker&apos;s contact page, an address on the web.</extracomment>
        <translation>Есть вопросы? Свяжитесь с командой Quillmark: %1</translation>
    </message>
    <message>
        <source>Remove entries containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Удалить записи, содержащие: </translation>
    </message>
    <message>
        <source>Remove entries not containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Удалить записи, не содержащие: </translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The prompt for the folder scan&apos;s extension. Keep &quot;*&quot;, &quot;txt&quot; and &quot;doc&quot;, which are typed as they are.</extracomment>
        <translation>Введите расширение загружаемых файлов:<byte value="xd"/><byte value="xd"/>(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*|</source>
        <extracomment>The save dialog&apos;s file types: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on. Translate the names only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Текстовые файлы (*.txt)|*.txt|Все файлы (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the dialog that saves the results.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <extracomment>%1 is the full path of the file that exists.</extracomment>
        <translation>Перезаписать %1?</translation>
    </message>
    <message>
        <source>Results have been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Click a text area where you normally type and press Ctrl+V to paste the clipboard.</source>
        <translation>Результаты скопированы в буфер обмена.<byte value="xd"/><byte value="xd"/>Щёлкните в поле, куда вы обычно вводите текст, и нажмите Ctrl+V, чтобы вставить их.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>LackingHandOver</name>
    <message>
        <source>the program&apos;s own file</source>
        <translation>собственный файл программы</translation>
    </message>
</context>
<context>
    <name>PlatformError</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Неверное имя или номер файла</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ошибка ввода-вывода устройства</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>The file name buffer is too small to hold the chosen names</source>
        <translation>Буфер имён файлов слишком мал для выбранных имён</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определяемая приложением или объектом</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>%1 (%2, not a file)</source>
        <extracomment>%1 is the description &quot;Path/File access error&quot;, %2 what the path named instead of a file (&quot;a folder&quot;, &quot;a pipe&quot;, ...).</extracomment>
        <translation>%1 (%2, а не файл)</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>%1 (a line break in %2)</source>
        <extracomment>%1 is the description &quot;Bad file name or number&quot;, %2 the name that holds a line break.</extracomment>
        <translation>%1 (перевод строки в %2)</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой лежат эти файлы-примеры (чтобы просмотреть их перед работой)?</translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>Stop</source>
        <extracomment>The start button&apos;s caption while a search runs; a click on it stops the run.</extracomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Input search for what phrase.</source>
        <translation>Введите фразу для поиска.</translation>
    </message>
    <message>
        <source>No folders added.</source>
        <translation>Папки не добавлены.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>The progress bar&apos;s text while a file is searched; the file&apos;s name follows it.</extracomment>
        <translation>Обработка: </translation>
    </message>
</context>
</TS>
