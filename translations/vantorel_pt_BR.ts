<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Files and folders to add to the input list; after &quot;--&quot; every argument is one, also one that begins with a dash.</source>
        <extracomment>Keep &quot;--&quot; as it is typed.</extracomment>
        <translation>Arquivos e pastas a adicionar à lista; após &quot;--&quot; cada argumento é um deles, mesmo que comece com hífen.</translation>
    </message>
    <message>
        <source>Lists the files of a list that do not contain a phrase.
Each FILE or FOLDER given joins the input list as if dropped on it: a file
as it is, a folder with the files of its whole tree.
vantorel --lacking PHRASE [PATH...] searches without a window: see
vantorel --lacking --help.</source>
        <extracomment>The command line&apos;s help. Keep FILE and FOLDER, which the usage line names; keep the lines under 80 characters.</extracomment>
        <translation>Lista os arquivos de uma lista que não contêm um texto.
Cada FILE ou FOLDER informado entra na lista como se fosse solto nela:
um arquivo como está, uma pasta com todos os arquivos da sua árvore.
vantorel --lacking PHRASE [PATH...] pesquisa sem janela: veja
vantorel --lacking --help.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>nenhuma tela X (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>the X display %1 (Qt&apos;s xcb plugin is missing)</source>
        <translation>a tela X %1 (falta o plugin xcb do Qt)</translation>
    </message>
    <message>
        <source>the Wayland display %1 (Qt&apos;s Wayland plugin is missing)</source>
        <translation>a tela Wayland %1 (falta o plugin Wayland do Qt)</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <translation>nenhum compositor Wayland em %1</translation>
    </message>
    <message>
        <source>vantorel: cannot open the window: %1.</source>
        <translation>vantorel: não foi possível abrir a janela: %1.</translation>
    </message>
    <message>
        <source>Install the qt6-wayland package for Wayland.</source>
        <translation>Instale o pacote qt6-wayland para o Wayland.</translation>
    </message>
</context>
<context>
    <name>EntryActions</name>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 não existe mais.</translation>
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
%2na linha %3<byte value="xd"/><byte value="xd"/>Envie uma captura de tela desta mensagem para %4</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the button &quot;Add All Files In Folder&quot;; use the start of its translation.</extracomment>
        <translation>Você selecionou arquivos demais.<byte value="xd"/><byte value="xd"/>Tente adicioná-los pelo botão &quot;Adicionar pasta inteira&quot;.</translation>
    </message>
    <message>
        <source>Add File(s) - Use Ctrl &amp; Shift to select multiple files</source>
        <translation>Adicionar arquivos - Use Ctrl e Shift para selecionar vários</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern. Translate the name only.</extracomment>
        <translation>Arquivos de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>File should look like:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</source>
        <extracomment>The example of a list file shown before the dialog: one full path on each line. The paths may take a folder name of the language (&quot;/home/user/…&quot;) but stay paths.</extracomment>
        <translation>O arquivo deve ter esta forma:<byte value="xd"/>/home/user/1.txt<byte value="xd"/>/home/user/2.txt<byte value="xd"/>etc.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Adicionar arquivos - Segure Ctrl para selecionar vários</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <extracomment>The dialog&apos;s file type: its name, &quot;|&quot;, its pattern, &quot;|&quot;. Translate the name only.</extracomment>
        <translation>Todos os arquivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>was not added because it has bad characters in the filename.</source>
        <extracomment>%1 is the path that was not added; it stands alone on the box&apos;s first line.</extracomment>
        <translation>%1<byte value="xd"/><byte value="xd"/>não foi adicionado porque o nome do arquivo tem caracteres inválidos.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the input list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Arraste e solte arquivos aqui. Clique duas vezes em um item para removê-lo. Mova a linha | para a direita, para fora da janela, para ver os nomes completos.</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>Tool tip of the results list. &quot;| line&quot; is the column header&apos;s right edge, dragged to widen it.</extracomment>
        <translation>Clique duas vezes em um item para removê-lo. Mova a linha | para a direita, para fora da janela, para ver os nomes completos.</translation>
    </message>
    <message>
        <source>Files to search</source>
        <translation>Arquivos a pesquisar</translation>
    </message>
    <message>
        <source>Add Files To Search</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add All Files In Folder</source>
        <translation>Adicionar pasta inteira</translation>
    </message>
    <message>
        <source>Load List Of Files From Text File</source>
        <translation>Carregar lista de arquivos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carregar arquivos de exemplo</translation>
    </message>
    <message>
        <source>Remove Filenames Containing X</source>
        <translation>Remover nomes com X</translation>
    </message>
    <message>
        <source>Remove Filenames Not Cont. X</source>
        <translation>Remover nomes sem X</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Texto pesquisado</translation>
    </message>
    <message>
        <source>Match Option</source>
        <translation>Correspondência</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Start Searching</source>
        <translation>Iniciar pesquisa</translation>
    </message>
    <message>
        <source>Files without the phrase</source>
        <translation>Arquivos sem o texto</translation>
    </message>
    <message>
        <source>Save Results As Text File</source>
        <translation>Salvar resultados</translation>
    </message>
    <message>
        <source>Copy Results To Clipboard</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Remove Results Containing X</source>
        <translation>Remover resultados com X</translation>
    </message>
    <message>
        <source>Remove Results Not Cont. X</source>
        <translation>Remover resultados sem X</translation>
    </message>
    <message>
        <source>Clear Results</source>
        <translation>Limpar resultados</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progresso da pesquisa</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Arquivo(s)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Questions? Please contact Team Quillmark at %1</source>
        <extracomment>%1 is the maker&apos;s contact page, an address on the web.</extracomment>
        <translation>Dúvidas? Entre em contato com a equipe Quillmark em %1</translation>
    </message>
    <message>
        <source>Remove entries containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Remover as entradas que contêm: </translation>
    </message>
    <message>
        <source>Remove entries not containing: </source>
        <extracomment>The prompt of the box that asks for the text; it ends in a space.</extracomment>
        <translation>Remover as entradas que não contêm: </translation>
    </message>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>The prompt for the folder scan&apos;s extension. Keep &quot;*&quot;, &quot;txt&quot; and &quot;doc&quot;, which are typed as they are.</extracomment>
        <translation>Digite a extensão dos arquivos a carregar:<byte value="xd"/><byte value="xd"/>(* para todos os arquivos, txt para todos os arquivos txt, doc para todos os arquivos doc etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*|</source>
        <extracomment>The save dialog&apos;s file types: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on. Translate the names only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The title of the dialog that saves the results.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Are you sure you wish to overwrite %1 ?</source>
        <extracomment>%1 is the full path of the file that exists.</extracomment>
        <translation>Tem certeza de que deseja sobrescrever %1?</translation>
    </message>
    <message>
        <source>Results have been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Click a text area where you normally type and press Ctrl+V to paste the clipboard.</source>
        <translation>Os resultados foram copiados para a área de transferência.<byte value="xd"/><byte value="xd"/>Clique em uma área onde você costuma digitar e pressione Ctrl+V para colá-los.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>LackingHandOver</name>
    <message>
        <source>the program&apos;s own file</source>
        <translation>o próprio arquivo do programa</translation>
    </message>
</context>
<context>
    <name>PlatformError</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fora dos limites</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome ou número de arquivo inválido</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erro de E/S do dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>The file name buffer is too small to hold the chosen names</source>
        <translation>O buffer de nomes de arquivo é pequeno demais para os nomes escolhidos</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>um pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>%1 (%2, not a file)</source>
        <extracomment>%1 is the description &quot;Path/File access error&quot;, %2 what the path named instead of a file (&quot;a folder&quot;, &quot;a pipe&quot;, ...).</extracomment>
        <translation>%1 (%2, não um arquivo)</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>%1 (a line break in %2)</source>
        <extracomment>%1 is the description &quot;Bad file name or number&quot;, %2 the name that holds a line break.</extracomment>
        <translation>%1 (uma quebra de linha em %2)</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Deseja abrir a pasta onde estão estes arquivos de exemplo (para vê-los antes de trabalhar com eles)?</translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>Stop</source>
        <extracomment>The start button&apos;s caption while a search runs; a click on it stops the run.</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Input search for what phrase.</source>
        <translation>Digite o texto a pesquisar.</translation>
    </message>
    <message>
        <source>No folders added.</source>
        <translation>Nenhuma pasta adicionada.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>The progress bar&apos;s text while a file is searched; the file&apos;s name follows it.</extracomment>
        <translation>Processando: </translation>
    </message>
</context>
</TS>
