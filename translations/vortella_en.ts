<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AppOwner</name>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Сигналы с входа</source>
        <translation>Input signals</translation>
    </message>
    <message>
        <source>Режим проектора</source>
        <translation>Projector mode</translation>
    </message>
</context>
<context>
    <name>AudioSignalInput</name>
    <message>
        <source>Устройство записи не найдено</source>
        <translation>The recording device is not there</translation>
    </message>
    <message>
        <source>Устройство записи не открывается: нет доступа к нему, или его заняла другая программа</source>
        <translation>The recording device does not open: no permission to use it, or another program holds it</translation>
    </message>
    <message>
        <source>Устройство записи перестало отвечать</source>
        <translation>The recording device stopped responding</translation>
    </message>
    <message>
        <source>Устройство записи отключено</source>
        <translation>The recording device was disconnected</translation>
    </message>
</context>
<context>
    <name>BuildCycle</name>
    <message>
        <source>Включен режим эмуляции осциллографа. Задать alfa = 0, beta = 0?</source>
        <translation>Oscilloscope emulation is on. Set Alfa = 0 and Beta = 0?</translation>
    </message>
    <message>
        <source>Режим эмуляции осциллографа выключен. Задать alfa = 45, beta = 45?</source>
        <translation>Oscilloscope emulation is off. Set Alfa = 45 and Beta = 45?</translation>
    </message>
    <message>
        <source>При построениях в режиме эмуляции осциллографа, (который сейчас включен), <byte value="xd"/>желательно увеличить шаг по оси времени<byte value="xd"/><byte value="xd"/>Чтобы увеличить шаг до 0.008 пер., нажмите &quot;Yes&quot;</source>
        <translation>Oscilloscope emulation is on:<byte value="xd"/>a larger time step is advisable.<byte value="xd"/><byte value="xd"/>Press Yes to increase the step to 0.008 periods.</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Внимание! Недостаточно памяти для изображения %1 × %2 пикселей.</source>
        <translation>Not enough memory for a picture of %1 × %2 pixels.</translation>
    </message>
</context>
<context>
    <name>ColorFile</name>
    <message>
        <source>папку %1 не удалось создать</source>
        <translation>the folder %1 could not be created</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, это не файл настроек, и он оставлен как есть</source>
        <translation>the file is larger than %1 MB; it is not a settings file and was left as it is</translation>
    </message>
    <message>
        <source>файл нельзя прочитать (нет доступа), а перезапись стёрла бы его содержимое</source>
        <translation>the file cannot be read (no access), and writing over it would erase its contents</translation>
    </message>
    <message>
        <source>файл стал бы больше %1 МБ, это не файл настроек, и он оставлен как есть</source>
        <translation>the file would grow beyond %1 MB; it is not a settings file and was left as it is</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2.</source>
        <translation>Could not write the file %1: %2.</translation>
    </message>
</context>
<context>
    <name>ColorSettings</name>
    <message>
        <source>Цвет графика а1(t)   (</source>
        <translation>Colour of a1(t)   (</translation>
    </message>
    <message>
        <source>Цвет графика a1(t)  (</source>
        <translation>Colour of a1(t)  (</translation>
    </message>
    <message>
        <source>Цвет графика а1(t)  (</source>
        <translation>Colour of a1(t)  (</translation>
    </message>
    <message>
        <source>Цвет графика а2(t)   (</source>
        <translation>Colour of a2(t)   (</translation>
    </message>
    <message>
        <source>Цвет графика a2(t)  (</source>
        <translation>Colour of a2(t)  (</translation>
    </message>
    <message>
        <source>Цвет графика а2(t)  (</source>
        <translation>Colour of a2(t)  (</translation>
    </message>
    <message>
        <source>Цвет графика a1(t) + а2(t)   (</source>
        <translation>Colour of a1(t) + a2(t)   (</translation>
    </message>
    <message>
        <source>Цвет графика a1(t) + a2(t)  (</source>
        <translation>Colour of a1(t) + a2(t)  (</translation>
    </message>
    <message>
        <source>Цвет графика а1(t) + a2(t)  (</source>
        <translation>Colour of a1(t) + a2(t)  (</translation>
    </message>
    <message>
        <source>Оси &quot;ближней&quot; системы координат   (</source>
        <translation>Axes of the &quot;near&quot; coordinate system   (</translation>
    </message>
    <message>
        <source>Оси &quot;ближней&quot; системы координат  (</source>
        <translation>Axes of the &quot;near&quot; coordinate system  (</translation>
    </message>
    <message>
        <source>Оси &quot;дальней&quot; системы координат   (</source>
        <translation>Axes of the &quot;far&quot; coordinate system   (</translation>
    </message>
    <message>
        <source>Оси &quot;дальней&quot; системы координат  (</source>
        <translation>Axes of the &quot;far&quot; coordinate system  (</translation>
    </message>
    <message>
        <source>Ось времени   (</source>
        <translation>Time axis   (</translation>
    </message>
    <message>
        <source>Ось времени  (</source>
        <translation>Time axis  (</translation>
    </message>
    <message>
        <source>Цвет рабочей области   (</source>
        <translation>Background colour   (</translation>
    </message>
    <message>
        <source>Цвет рабочей области  (</source>
        <translation>Background colour  (</translation>
    </message>
    <message>
        <source>Сетка &quot;экрана осциллографа&quot;  (</source>
        <translation>Grid of the &quot;oscilloscope screen&quot;  (</translation>
    </message>
    <message>
        <source>Внимание! Не удалось сохранить настройки цвета в файл<byte value="xd"/>%1:<byte value="xd"/>%2.</source>
        <translation>The colour settings could not be saved to the file<byte value="xd"/>%1:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>файл не удалось записать</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>Настройки цвета были изменены. Сохранить изменения?</source>
        <translation>The colour settings have been changed. Save the changes?</translation>
    </message>
    <message>
        <source>В папку программы %1 нельзя записывать.<byte value="xd"/>Цвета сохранены в файл<byte value="xd"/>%2.</source>
        <translation>The program&apos;s folder %1 cannot be written to.<byte value="xd"/>The colours were saved to the file<byte value="xd"/>%2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Язык окон: ru или en (по умолчанию язык системы: русский для русского, белорусского и казахского языка системы и для локали C, иначе английский).</source>
        <translation>The language of the windows: ru or en (by default the system&apos;s: Russian for a Russian, Belarusian or Kazakh system language and for the C locale, else English).</translation>
    </message>
    <message>
        <source>Vortella: учебная программа о сложении двух гармонических колебаний в пространстве.
Открывает своё главное окно (на русском или английском); изображения без окна
рисует vortella-render.
Принимаются и параметры самой Qt (-platform, -display, -style).</source>
        <translation>Vortella: a teaching program on the addition of two harmonic oscillations in space.
Opens its main window (in Russian or English). To draw pictures without a window,
use vortella-render.
Qt&apos;s standard options (-platform, -display, -style) are also accepted.</translation>
    </message>
    <message>
        <source>Файл урока (.vortella), открываемый после запуска.</source>
        <translation>A lesson file (.vortella) to open.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <comment>the lesson file&apos;s name in --help</comment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Открыть сразу в режиме проектора (во весь экран, крупно; Esc выходит из него).</source>
        <translation>Open in projector mode (full screen, large; Esc leaves it).</translation>
    </message>
</context>
<context>
    <name>DrawingChecks</name>
    <message>
        <source>Внимание! Необходимо указать толщину линий!</source>
        <translation>Please enter the line width.</translation>
    </message>
    <message>
        <source>Внимание! Толщина линии должна находиться в пределах: от 1 до 50!</source>
        <translation>The line width must be from 1 to 50.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо указать коэффициент масштабирования!</source>
        <translation>Please enter the time-axis scale factor.</translation>
    </message>
    <message>
        <source>Внимание! Значение должно находиться в пределах: от 0.1 до 50!</source>
        <translation>The time-axis scale factor must be from 0.1 to 50.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо указать время задержки при рисовании!</source>
        <translation>Please enter the drawing delay.</translation>
    </message>
    <message>
        <source>Внимание! Значение должно быть целым числом и находиться в пределах: от 0 до 100!</source>
        <translation>The delay must be a whole number from 0 to 100.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо время &quot;послесвечения люминофора&quot;!</source>
        <translation>Please enter the afterglow time.</translation>
    </message>
    <message>
        <source>Внимание! Значение времени &quot;послесвечения&quot; должно находиться в пределах (0;10]!</source>
        <translation>The afterglow time must be greater than 0 and at most 10.</translation>
    </message>
</context>
<context>
    <name>Enlarge</name>
    <message>
        <source>Достигнут предел уменьшения размеров окна!</source>
        <translation>The window cannot be made any smaller.</translation>
    </message>
    <message>
        <source>Подождите, пожалуйста!</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Диметрическая проекция</source>
        <translation>Dimetric projection</translation>
    </message>
    <message>
        <source>Ортогональная проекция</source>
        <translation>Orthogonal projection</translation>
    </message>
    <message>
        <source>Режим эмуляции осциллографа</source>
        <translation>Oscilloscope emulation</translation>
    </message>
    <message>
        <source>Изображение скопировано в буфер!</source>
        <translation>The picture has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>Изображение ещё не построено.<byte value="xd"/>Подождите, пока оно появится в окне.</source>
        <translation>The picture has not been drawn yet.<byte value="xd"/>Wait until it appears in the window.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>синус</source>
        <translation>sine</translation>
    </message>
    <message>
        <source>канал перегружен</source>
        <translation>channel clipped</translation>
    </message>
    <message>
        <source>нет сигнала</source>
        <translation>no signal</translation>
    </message>
    <message>
        <source>нет преобладающей частоты</source>
        <translation>no dominant frequency</translation>
    </message>
    <message>
        <source>в этой сборке нет спектрального анализа</source>
        <translation>this build has no spectrum analysis</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>частота %1, амплитуда %2 полной шкалы, фаза %3</source>
        <translation>frequency %1, amplitude %2 of full scale, phase %3</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Окно анализа: %1 с от начала записи, %2 Гц</source>
        <translation>Analysis window: %1 s from the start of the recording, %2 Hz</translation>
    </message>
    <message>
        <source>Запись слишком коротка для анализа</source>
        <translation>The recording is too short to analyse</translation>
    </message>
    <message>
        <source>Левый канал (a1): %1</source>
        <translation>Left channel (a1): %1</translation>
    </message>
    <message>
        <source>Правый канал (a2): %1</source>
        <translation>Right channel (a2): %1</translation>
    </message>
    <message>
        <source>Погрешности (одно стандартное отклонение, по остаткам подгонки)</source>
        <translation>Uncertainties (one standard deviation, from the fit&apos;s residuals)</translation>
    </message>
    <message>
        <source>Уход от отношения %1 : %2: %3 (%4)</source>
        <translation>Drift from the ratio %1 : %2: %3 (%4)</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>в пределах погрешности: отношение точное</source>
        <translation>within the uncertainty: the ratio is exact</translation>
    </message>
    <message>
        <source>больше погрешности: фигура поворачивается</source>
        <translation>beyond the uncertainty: the figure turns</translation>
    </message>
    <message>
        <source>Разность фаз: %1</source>
        <translation>Phase difference: %1</translation>
    </message>
    <message>
        <source>Частота биений: %1</source>
        <translation>Beat frequency: %1</translation>
    </message>
    <message>
        <source>Окно анализа: последние %1 с, %2 Гц</source>
        <translation>Analysis window: the last %1 s, %2 Hz</translation>
    </message>
</context>
<context>
    <name>HandlerGuard</name>
    <message>
        <source>Внимание! Недостаточно памяти для выполнения операции.</source>
        <translation>Not enough memory for this operation.</translation>
    </message>
    <message>
        <source>Внимание! Внутренняя ошибка: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <source>Внимание! Внутренняя ошибка.</source>
        <translation>Internal error.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Внимание! Файл справки не найден:<byte value="xd"/>%1</source>
        <translation>The help file was not found:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Внимание! Не удалось открыть файл справки<byte value="xd"/>%1<byte value="xd"/>Установите программу просмотра справки в формате CHM, например xchm.</source>
        <translation>The help file could not be opened<byte value="xd"/>%1<byte value="xd"/>Install a viewer for CHM help files, for example xchm.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>на диске не хватает места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>превышен допустимый размер файла</source>
        <translation>the file size limit was exceeded</translation>
    </message>
    <message>
        <source>ошибка записи на диск</source>
        <translation>a disk write error</translation>
    </message>
    <message>
        <source>нет прав на запись в папку %1</source>
        <translation>no permission to write to the folder %1</translation>
    </message>
    <message>
        <source>папка %1 доступна только для чтения</source>
        <translation>the folder %1 is read-only</translation>
    </message>
    <message>
        <source>в папке %1 не удалось создать временный файл</source>
        <translation>a temporary file could not be created in the folder %1</translation>
    </message>
    <message>
        <source>на его месте находится папка с тем же именем</source>
        <translation>a folder of the same name stands in its place</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>папки %1 не существует</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 — не папка</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>файл доступен только для чтения (нет прав на запись в него)</source>
        <translation>the file is read-only (no permission to write to it)</translation>
    </message>
    <message>
        <source>новый файл не удалось поставить на место старого</source>
        <translation>the new file could not replace the old one</translation>
    </message>
    <message>
        <source>файл принадлежит другому пользователю</source>
        <translation>the file belongs to another user</translation>
    </message>
    <message>
        <source>на его месте стоит символическая ссылка другого пользователя</source>
        <translation>a symbolic link of another user stands in its place</translation>
    </message>
    <message>
        <source>символическая ссылка на его месте ведёт к файлу другого пользователя</source>
        <translation>the symbolic link in its place leads to a file of another user</translation>
    </message>
</context>
<context>
    <name>InputValidation</name>
    <message>
        <source>Внимание! Частота изменяется в пределах: от -1000 000 до 1000 000!</source>
        <translation>The frequency must be between -1 000 000 and 1 000 000.</translation>
    </message>
    <message>
        <source>Внмание! Частота изменяется в пределах: от -1000 000 до 1000 000!</source>
        <translation>The frequency must be between -1 000 000 and 1 000 000.</translation>
    </message>
    <message>
        <source>Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 радиан до +1000 000 000 радиан!</source>
        <translation>The initial phase must be between -1 000 000 000 and +1 000 000 000 radians.</translation>
    </message>
    <message>
        <source>Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 радиан до +1000 000 000 радиан!</source>
        <translation>The initial phase must be between -1 000 000 000 and +1 000 000 000 radians.</translation>
    </message>
    <message>
        <source>Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 град. до +1000 000 000 град.!</source>
        <translation>The initial phase must be between -1 000 000 000° and +1 000 000 000°.</translation>
    </message>
    <message>
        <source>Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 град. до +1000 000 000 град.!</source>
        <translation>The initial phase must be between -1 000 000 000° and +1 000 000 000°.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле<byte value="xd"/>Амплитуда А1 = !</source>
        <translation>Please enter the amplitude A1.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле<byte value="xd"/>Амплитуда А2 = !</source>
        <translation>Please enter the amplitude A2.</translation>
    </message>
    <message>
        <source>Внимание! Амплитуды А1 и А2 не должны быть одновременно равны нулю!</source>
        <translation>The amplitudes A1 and A2 must not both be zero.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Частота w1 = &quot;!</source>
        <translation>Please enter the frequency w1.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Частота f1 = &quot;!</source>
        <translation>Please enter the frequency f1.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Частота w2 = &quot;!</source>
        <translation>Please enter the frequency w2.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Частота f2 = &quot;!</source>
        <translation>Please enter the frequency f2.</translation>
    </message>
    <message>
        <source>Внимание! Частота w1 не должна быть равна нулю!</source>
        <translation>The frequency w1 must not be zero.</translation>
    </message>
    <message>
        <source>Внимание! Частота f1 не должна быть равна нулю!</source>
        <translation>The frequency f1 must not be zero.</translation>
    </message>
    <message>
        <source>Внимание! Частота w2 не должна быть равна нулю!</source>
        <translation>The frequency w2 must not be zero.</translation>
    </message>
    <message>
        <source>Внимание! Частота f2 не должна быть равна нулю!</source>
        <translation>The frequency f2 must not be zero.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Начальная фаза fi1 = &quot;!</source>
        <translation>Please enter the initial phase fi1.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Начальная фаза fi2 = &quot;!</source>
        <translation>Please enter the initial phase fi2.</translation>
    </message>
    <message>
        <source>Внмание! tmin может изменяется в пределах: от 0 до 1000 000 000 !</source>
        <translation>tmin must be between 0 and 1 000 000 000.</translation>
    </message>
    <message>
        <source>Внимание! Время tmin = ?&quot;</source>
        <translation>Please enter the start time tmin.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Время tmin = &quot;!</source>
        <translation>Please enter the start time tmin.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Время tmax = &quot;!</source>
        <translation>Please enter the end time tmax.</translation>
    </message>
    <message>
        <source>Внмание! tmax может изменяется в пределах: от 0 до 1000 000 000 !</source>
        <translation>tmax must be between 0 and 1 000 000 000.</translation>
    </message>
    <message>
        <source>Внимание! tmax может изменяется в пределах: от 0 до 1000 000 000 !</source>
        <translation>tmax must be between 0 and 1 000 000 000.</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;Шаг = &quot;!</source>
        <translation>Please enter the step.</translation>
    </message>
    <message>
        <source>Внимание! Шаг должен быть больше нуля, но не превышать значение четверти периода</source>
        <translation>The step must be greater than zero and not exceed a quarter of the period.</translation>
    </message>
    <message>
        <source>Внимание! Время tmax должно быть больше времени tmin!</source>
        <translation>The end time tmax must be greater than the start time tmin.</translation>
    </message>
    <message>
        <source>Количество расчетных точек = (t кон.- tнач.)/шаг =</source>
        <translation>Number of computed points = (t end − t start)/step =</translation>
    </message>
    <message>
        <source>Для выполнения расчета потребуется более 10 минут и выделение памяти более 1,5 Гбт.</source>
        <translation>The computation will take more than 10 minutes and more than 1.5 GB of memory.</translation>
    </message>
    <message>
        <source>Чтобы уменьшить количество расчетных точек до 500 000, нажмите &quot;Yes&quot;</source>
        <translation>Press Yes to reduce the number of computed points to 500 000.</translation>
    </message>
    <message>
        <source>Внимание! Значение амплитуды колебания <byte value="xd"/>должно находиться в пределах от -1000 000 000 до 1000 000 000!</source>
        <comment>A1</comment>
        <translation>A1 must be between -1 000 000 000 and 1 000 000 000.</translation>
    </message>
    <message>
        <source>Внимание! Значение амплитуды колебания <byte value="xd"/>должно находиться в пределах от -1000 000 000 до 1000 000 000!</source>
        <comment>A2</comment>
        <translation>A2 must be between -1 000 000 000 and 1 000 000 000.</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>Уроки Vortella (*.vortella)</source>
        <translation>Vortella lessons (*.vortella)</translation>
    </message>
    <message>
        <source>Открыть урок</source>
        <translation>Open a lesson</translation>
    </message>
    <message>
        <source>Сохранить урок</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <source>… и ещё строк: %1.</source>
        <translation>… and %1 more lines.</translation>
    </message>
    <message>
        <source>В уроке %1 не всё понято, эти строки не прочитаны (при сохранении они остаются в файле):</source>
        <translation>Not all of the lesson %1 was understood; these lines were not read (a save keeps them in the file):</translation>
    </message>
    <message>
        <source>Урок «%1» изменён. Сохранить изменения?</source>
        <translation>The lesson “%1” has changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>LessonPropertiesDialog</name>
    <message>
        <source>Свойства урока</source>
        <translation>Lesson properties</translation>
    </message>
    <message>
        <source>По-русски</source>
        <translation>In Russian</translation>
    </message>
    <message>
        <source>По-английски</source>
        <translation>In English</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Пояснение:</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>LessonReader</name>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Урок %1 не открыт.</source>
        <translation>The lesson %1 was not opened.</translation>
    </message>
    <message>
        <source>Такого файла нет: он удалён, переименован или перенесён.</source>
        <translation>The file does not exist (it may have been deleted, renamed or moved).</translation>
    </message>
    <message>
        <source>Это папка, а не файл урока.</source>
        <translation>This is a folder, not a lesson file.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Файл больше 1 МБ: это не файл урока.</source>
        <translation>The file is larger than 1 MB: it is not a lesson file.</translation>
    </message>
    <message>
        <source>Файл не удалось прочитать: нет прав на чтение или ошибка диска.</source>
        <translation>The file could not be read: no permission to read it, or a disk error.</translation>
    </message>
    <message>
        <source>двоичные данные: это не текстовый файл урока.</source>
        <translation>this is not a Vortella lesson (it is not a text file).</translation>
    </message>
    <message>
        <source>Это не файл урока Vortella: в нём нет раздела [Lesson] с ключом Format.</source>
        <translation>This is not a Vortella lesson file: it has no section [Lesson] with the key Format.</translation>
    </message>
    <message>
        <source>номер формата «%1» должен быть целым числом от 1.</source>
        <translation>the format number &quot;%1&quot; must be a whole number, 1 or more.</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (формат %1, эта версия читает форматы до %2). Обновите программу.</source>
        <translation>the file was written by a newer version of the program (format %1; this version reads formats up to %2). Update the program.</translation>
    </message>
    <message>
        <source>ключ %1 принимает true или false, а не «%2».</source>
        <translation>the key %1 takes true or false, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ключ %1 принимает stereo, sum, a1 или a2, а не «%2».</source>
        <translation>the key %1 takes stereo, sum, a1 or a2, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>значение «%1» ключа %2 — не число (в файле урока дробная часть отделяется точкой: 10.1).</source>
        <translation>the value &quot;%1&quot; of the key %2 is not a number (a lesson file separates the decimals with a point: 10.1).</translation>
    </message>
    <message>
        <source>значение %1 ключа %2:<byte value="xd"/>%3</source>
        <translation>the value %1 of the key %2:<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>ключи DoubleWidth и TripleWidth не могут быть включены вместе.</source>
        <translation>the keys DoubleWidth and TripleWidth cannot both be on.</translation>
    </message>
    <message>
        <source>раздел [%1] этой версии неизвестен, его ключи не прочитаны.</source>
        <translation>this version does not know the section [%1]; its keys were not read.</translation>
    </message>
    <message>
        <source>ключ %1 стоит до первого раздела и не прочитан.</source>
        <translation>the key %1 stands before the first section and was not read.</translation>
    </message>
    <message>
        <source>ключ %1 в разделе [%2] этой версии неизвестен.</source>
        <translation>this version does not know the key %1 in the section [%2].</translation>
    </message>
    <message>
        <source>ключ %1 в разделе [%2] задан дважды: в строках %3 и %4. Оставьте одну из них.</source>
        <translation>the key %1 in the section [%2] is given twice: on lines %3 and %4. Keep one of them.</translation>
    </message>
    <message>
        <source>строка «%1» не понята: в ней нет знака «=» (текст пояснения пишется в одну строку, перенос — %2).</source>
        <translation>the line “%1” was not understood: it has no “=” (a note is written on one line, with %2 for a line break).</translation>
    </message>
    <message>
        <source>файл начинается как текст UTF-16, но не является им целиком. Сохраните его в кодировке UTF-8.</source>
        <translation>the file starts as UTF-16 text but is not UTF-16 throughout. Save it in the UTF-8 encoding.</translation>
    </message>
    <message>
        <source>Урок %1: %2</source>
        <translation>The lesson %1: %2</translation>
    </message>
    <message>
        <source>Это ссылка, и ссылки замкнуты в круг: ни одна не ведёт к файлу.</source>
        <translation>This is a link, and the links form a loop: none leads to a file.</translation>
    </message>
    <message>
        <source>Это ссылка на файл, которого нет: он удалён, переименован или перенесён.</source>
        <translation>This is a link to a file that does not exist: it was deleted, renamed or moved.</translation>
    </message>
    <message>
        <source>Текст в кодировке UTF-16 без метки порядка байтов. Сохраните файл в кодировке UTF-8.</source>
        <translation>The text is UTF-16 without a byte-order mark. Save the file in the UTF-8 encoding.</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8 (возможно, в Windows-1251). Сохраните файл в кодировке UTF-8.</source>
        <translation>the text is not in the UTF-8 encoding (perhaps in Windows-1251). Save the file in UTF-8.</translation>
    </message>
</context>
<context>
    <name>LessonWriter</name>
    <message>
        <source>Урок не сохранён в файл %1:<byte value="xd"/>%2</source>
        <translation>The lesson was not saved to the file %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Урок не сохранён в файл %1:<byte value="xd"/>%2.</source>
        <translation>The lesson was not saved to the file %1:<byte value="xd"/>%2.</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogs</name>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Oscilloscope</name>
    <message>
        <source>Время &quot;послесвечения&quot; не должно превышать периода отображения: tmax - tmin = </source>
        <translation>The afterglow time must not exceed the displayed interval tmax - tmin = </translation>
    </message>
</context>
<context>
    <name>PictureSave</name>
    <message>
        <source>Файл %1 уже существует.<byte value="xd"/>Заменить его?</source>
        <translation>The file %1 already exists.<byte value="xd"/>Replace it?</translation>
    </message>
    <message>
        <source>Не удалось сохранить изображение в файл %1:<byte value="xd"/>%2</source>
        <translation>The picture could not be saved to the file %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Рисунок SVG для чёрно-белой печати (*.svg)</source>
        <translation>SVG picture for a black-and-white print (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF для чёрно-белой печати (*.pdf)</source>
        <translation>PDF document for a black-and-white print (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QtPrintDialogs</name>
    <message>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>без ответов (пустые клетки измерений для ученика)</source>
        <translation>without answers (empty readout cells for the student)</translation>
    </message>
    <message>
        <source>для чёрно-белой печати (у каждой линии свой штрих)</source>
        <translation>for a black-and-white print (each line with its own dashes)</translation>
    </message>
</context>
<context>
    <name>QtSaveNameDialog</name>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save picture</translation>
    </message>
</context>
<context>
    <name>ReadoutTable</name>
    <message>
        <source>Перпендикулярное сложение (фигура: a1 по горизонтали, a2 по вертикали)</source>
        <translation>Perpendicular addition (the figure: a1 across, a2 up)</translation>
    </message>
    <message>
        <source>Параллельное сложение (сумма a1(t) + a2(t))</source>
        <translation>Parallel addition (the sum a1(t) + a2(t))</translation>
    </message>
    <message>
        <source>точка: оба колебания стоят на месте</source>
        <translation>a point: both oscillations stand still</translation>
    </message>
    <message>
        <source>отрезок, параллельный оси: одно из колебаний стоит на месте</source>
        <translation>a segment along an axis: one of the oscillations stands still</translation>
    </message>
    <message>
        <source>отрезок прямой (колебания в фазе или в противофазе)</source>
        <translation>a straight segment (the oscillations in phase or in antiphase)</translation>
    </message>
    <message>
        <source>окружность</source>
        <translation>a circle</translation>
    </message>
    <message>
        <source>эллипс</source>
        <translation>an ellipse</translation>
    </message>
    <message>
        <source>замкнутая кривая %1</source>
        <translation>a closed curve %1</translation>
    </message>
    <message>
        <source>незамкнутая кривая %1: проходится туда и обратно</source>
        <translation>an open curve %1, traced there and back</translation>
    </message>
    <message>
        <source>кривая, близкая к %1, медленно меняет форму</source>
        <translation>a curve near %1 that slowly changes its shape</translation>
    </message>
    <message>
        <source>не замыкается: рядом нет отношения p : q с p, q до %1</source>
        <translation>does not close: no ratio p : q with p, q up to %1 is near</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>°</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>Фигура</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Отношение частот ищется среди p : q с p и q не больше %1; фигура замыкается, если за время tmax − tmin её фаза уходит меньше чем на %2 цикла</source>
        <translation>The frequency ratio is looked for among p : q with p and q up to %1; the figure closes when its phase drifts by less than %2 of a cycle over tmax − tmin</translation>
    </message>
    <message>
        <source>Отношение частот w1 : w2</source>
        <translation>Frequency ratio w1 : w2</translation>
    </message>
    <message>
        <source>около %1</source>
        <translation>near %1</translation>
    </message>
    <message>
        <source>w1 : w2 = p : q. Фигура касается каждой из боковых сторон своего прямоугольника p раз, верхней и нижней — q раз</source>
        <translation>w1 : w2 = p : q. The figure touches each side of its bounding box p times, the top and the bottom q times each</translation>
    </message>
    <message>
        <source>Период фигуры</source>
        <translation>Period of the figure</translation>
    </message>
    <message>
        <source>T = 2π·q / w2 = 2π·p / w1</source>
        <translation>T = 2π·q / w2 = 2π·p / w1</translation>
    </message>
    <message>
        <source>Периодов фигуры на интервале</source>
        <translation>Figure periods in the interval</translation>
    </message>
    <message>
        <source>(tmax − tmin) / T</source>
        <translation>(tmax − tmin) / T</translation>
    </message>
    <message>
        <source>Период дрейфа</source>
        <translation>Drift period</translation>
    </message>
    <message>
        <source>нет: отношение точное</source>
        <translation>none: the ratio is exact</translation>
    </message>
    <message>
        <source>2π / |q·w1 − p·w2|: за это время фигура проходит все свои формы и возвращается к начальной</source>
        <translation>2π / |q·w1 − p·w2|: in this time the figure passes through all its shapes and returns to the first</translation>
    </message>
    <message>
        <source>Дрейф фазы на интервале</source>
        <translation>Phase drift over the interval</translation>
    </message>
    <message>
        <source>%1 цикла</source>
        <translation>%1 cycles</translation>
    </message>
    <message>
        <source>|q·w1 − p·w2|·(tmax − tmin) / 2π; меньше %1 цикла — фигура замкнута</source>
        <translation>|q·w1 − p·w2|·(tmax − tmin) / 2π; below %1 of a cycle the figure is closed</translation>
    </message>
    <message>
        <source>Разность фаз Δφ</source>
        <translation>Phase difference Δφ</translation>
    </message>
    <message>
        <source>Δφ = fi2 − fi1, приведённая к промежутку (−180°, 180°]</source>
        <translation>Δφ = fi2 − fi1, reduced to (−180°, 180°]</translation>
    </message>
    <message>
        <source>нет (отрезок)</source>
        <translation>none (a segment)</translation>
    </message>
    <message>
        <source>по часовой стрелке</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>против часовой стрелки</source>
        <translation>anticlockwise</translation>
    </message>
    <message>
        <source>Обход на рисунке при Alfa = Beta = 0</source>
        <translation>Sense of travel in the picture at Alfa = Beta = 0</translation>
    </message>
    <message>
        <source>При a1 вправо и a2 вверх обход идёт по часовой стрелке, когда 0 &lt; Δφ &lt; 180°. Ортогональная проекция при Alfa = Beta = 0 откладывает a1 влево, поэтому на ней направление обратное: так различаются +Δφ и −Δφ</source>
        <translation>With a1 to the right and a2 up the point travels clockwise when 0 &lt; Δφ &lt; 180°. The orthogonal projection at Alfa = Beta = 0 lays a1 off to the left, so there the sense is the other one: this tells +Δφ from −Δφ</translation>
    </message>
    <message>
        <source>Полуоси эллипса</source>
        <translation>Semi-axes of the ellipse</translation>
    </message>
    <message>
        <source>Квадратные корни собственных значений матрицы [[A1², A1·A2·cos Δφ], [A1·A2·cos Δφ, A2²]]</source>
        <translation>The square roots of the eigenvalues of the matrix [[A1², A1·A2·cos Δφ], [A1·A2·cos Δφ, A2²]]</translation>
    </message>
    <message>
        <source>Наклон большой оси к оси a1</source>
        <translation>Tilt of the major axis from the a1 axis</translation>
    </message>
    <message>
        <source>нет (окружность)</source>
        <translation>none (a circle)</translation>
    </message>
    <message>
        <source>Хорда на оси a1: X0 и Xmax</source>
        <translation>Chord on the a1 axis: X0 and Xmax</translation>
    </message>
    <message>
        <source>X0 = |A1·sin Δφ|, Xmax = |A1|; sin |Δφ| = X0 / Xmax</source>
        <translation>X0 = |A1·sin Δφ|, Xmax = |A1|; sin |Δφ| = X0 / Xmax</translation>
    </message>
    <message>
        <source>Амплитуда суммы</source>
        <translation>Amplitude of the sum</translation>
    </message>
    <message>
        <source>Одно из колебаний стоит на месте: сумма — другое колебание, смещённое на %1</source>
        <translation>One of the oscillations stands still: the sum is the other one, shifted by %1</translation>
    </message>
    <message>
        <source>A = √(A1² + A2² + 2·A1·A2·cos Δφ)</source>
        <translation>A = √(A1² + A2² + 2·A1·A2·cos Δφ)</translation>
    </message>
    <message>
        <source>Начальная фаза суммы</source>
        <translation>Initial phase of the sum</translation>
    </message>
    <message>
        <source>φ = atan2(A1·sin fi1 + A2·sin fi2, A1·cos fi1 + A2·cos fi2)</source>
        <translation>φ = atan2(A1·sin fi1 + A2·sin fi2, A1·cos fi1 + A2·cos fi2)</translation>
    </message>
    <message>
        <source>Частота биений</source>
        <translation>Beat frequency</translation>
    </message>
    <message>
        <source>f биений = |f1 − f2|</source>
        <translation>f beat = |f1 − f2|</translation>
    </message>
    <message>
        <source>Период биений</source>
        <translation>Beat period</translation>
    </message>
    <message>
        <source>T биений = 1 / |f1 − f2|: время от одного наибольшего размаха суммы до следующего</source>
        <translation>T beat = 1 / |f1 − f2|: the time from one widest swing of the sum to the next</translation>
    </message>
    <message>
        <source>Несущая частота</source>
        <translation>Carrier frequency</translation>
    </message>
    <message>
        <source>(f1 + f2) / 2</source>
        <translation>(f1 + f2) / 2</translation>
    </message>
    <message>
        <source>Огибающая: от и до</source>
        <translation>Envelope: from and to</translation>
    </message>
    <message>
        <source>Размах суммы меняется от |A1 − A2| до A1 + A2</source>
        <translation>The swing of the sum varies from |A1 − A2| to A1 + A2</translation>
    </message>
    <message>
        <source>Периодов биений на интервале</source>
        <translation>Beat periods in the interval</translation>
    </message>
    <message>
        <source>(tmax − tmin)·|f1 − f2|</source>
        <translation>(tmax − tmin)·|f1 − f2|</translation>
    </message>
    <message>
        <source>½·atan2(2·A1·A2·cos Δφ, A1² − A2²), от оси a1 к оси a2. Ортогональная проекция при Alfa = Beta = 0 откладывает a1 влево: положительный наклон идёт там вверх влево</source>
        <translation>½·atan2(2·A1·A2·cos Δφ, A1² − A2²), from the a1 axis towards the a2 axis. The orthogonal projection at Alfa = Beta = 0 lays a1 off to the left: there a positive tilt rises to the left</translation>
    </message>
    <message>
        <source>1 цикл</source>
        <translation>1 cycle</translation>
    </message>
    <message>
        <source>%1 цикл</source>
        <comment>21, 31, … cycles</comment>
        <translation>%1 cycles</translation>
    </message>
    <message>
        <source>%1 циклов</source>
        <comment>0, 5 … 20 cycles</comment>
        <translation>%1 cycles</translation>
    </message>
    <message>
        <source>1 пер.</source>
        <comment>one period</comment>
        <translation>1 period</translation>
    </message>
    <message>
        <source>%1 пер.</source>
        <comment>periods but one</comment>
        <translation>%1 periods</translation>
    </message>
</context>
<context>
    <name>RecentLessons</name>
    <message>
        <source>Список последних уроков не удалось записать в файл %1: %2.</source>
        <translation>The list of recent lessons could not be written to the file %1: %2.</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>Использование: vortella-render [ПАРАМЕТРЫ] ФАЙЛ
       vortella-render --measure[=json] [ПАРАМЕТРЫ] [ФАЙЛ]
       vortella-render --fit[=json] ЗАПИСЬ.wav
Рисует одно из изображений Vortella в ФАЙЛ (.bmp или .png, векторное -
.svg или .pdf) без окна,
а с --sweep - его анимацию (.gif или нумерованные файлы .png или .bmp).
ФАЙЛ - пишет в стандартный вывод, в формате, который указывает --format.
Числа вводятся с десятичной запятой (10,1) при любом языке системы,
с --lang en - с точкой (10.1).

Урок:
  --lesson ФАЙЛ               значения файла урока (.vortella) как параметры,
                              которые они заменяют; параметры после него их
                              переопределяют, параметры до него переопределены
                              им (поля анимации урока действуют только в окне)
Изображение:
  --view dimetric|orthogonal  какое изображение (orthogonal)
  --size ШxВ                  пиксели, каждый от 16 до 8000 (321x202 у
                              диметрической, 297x139 ортогональной, как в окне)
  --size ШxВmm                для .svg и .pdf: размер на бумаге в миллиметрах,
                              от 5 до 2000 (160x100mm)
  --monochrome                для .svg и .pdf: у каждой линии свой штрих, для
                              чёрно-белой печати
Колебания a1(t) = A1*sin(w1*t+fi1), a2(t) = A2*sin(w2*t+fi2):
  --a1 A --a2 A               амплитуды (1 и 1)
  --w1 W --w2 W               круговые частоты (10,1 и 10)
  --hertz                     ... заданные частотами в герцах
  --fi1 F --fi2 F             начальные фазы в градусах (0 и 0)
  --radians                   ... заданные в радианах
  --tmin T --tmax T --step S  интервал времени и шаг в периодах (0, 50, 0,01)
  --seconds                   ... заданные в секундах
Ортогональная проекция:
  --alfa ГРАД --beta ГРАД     углы поворота (45 и 45)
  --r R                       масштабный множитель, от 0 до 2 (1)
  --variable-scale            масштаб «Переменный» вместо «Фиксированный»
  --hide a1|a2|sum            не рисовать линию (можно повторять)
Настройки рисования:
  --depth                     рисование с учётом глубины
  --line-width N              толщина линий, от 1 до 50 (1), без --depth
  --double-width              линии вдвое толще, с --depth
  --triple-width              линии втрое толще, с --depth
  --oscilloscope              эмуляция осциллографа (её последний кадр)
  --grid                      сетка осциллографа (при Alfa = Beta = 0)
  --afterglow T               послесвечение в периодах, больше 0 и до 10 (0,75)
  --dot N                     толщина луча осциллографа, от 1 до 50 (3)
  --dim-coef C --ort-coef C   коэффициенты масштаба оси времени, от 0,1 до 50
                              (3 и 4)
  --colors ФАЙЛ               цвета из файла настроек вида Vortella.ini
Изменение параметров (как в окне анимации, в переменном масштабе):
  --sweep ИМЯ=НАЧ:КОН         менять ИМЯ (A1, A2, w1, w2, fi1, fi2) от НАЧ до
                              КОН; можно повторять; фазы в градусах, w в рад/с
  --frames N                  шагов от начала до конца, от 1 до 1000000 (100):
                              N + 1 кадров в ФАЙЛ: анимированный .gif по кругу
                              или нумерованные файлы frame-%04d.png или .bmp
                              (от 0 до N)
  --fps F                     кадров в секунду (25): от 0,1 до 50 для GIF
                              (более короткую задержку кадра программы
                              просмотра показывают медленнее), до 100 для
                              нумерованных файлов
Звук (вместо изображения; параметры колебаний те же):
  --audio ФАЙЛ.wav            записать звук: 16-битный PCM WAV, 48 кГц
  --channels stereo|sum|a1|a2 a1(t) слева и a2(t) справа, a1(t) + a2(t) или одно
                              из колебаний (stereo; остальные - один канал)
  --pitch ГЦ                  старшая частота звучит как ГЦ, от 20 до 4000
                              (440); младшая сохраняет отношение частот
  --duration С                секунды, от 0,1 до 600 (5)
  --volume П                  пик более громкого канала в процентах, от 0 до 100
                              (80)
Рабочий лист (вместо изображения):
  --worksheet ФАЙЛ.pdf        рабочий лист урока: название и пояснение, таблица
                              значений, оба изображения в масштабе, измерения;
                              A4 или Letter, как бумага системы
  --no-answers                без ответов: пустые клетки измерений для ученика
  --paper a4|letter           формат бумаги рабочего листа
  --monochrome                у каждой линии свой штрих, для чёрно-белой печати
Измерения:
  --measure                   напечатать, что показывает фигура: отношение частот,
                              разность фаз, эллипс, биения (в единицах, которые
                              задают --hertz, --radians, --seconds, и в других);
                              без ФАЙЛА ничего не рисуется
  --measure=json              то же в JSON: английские ключи, значения в СИ (Гц,
                              рад, с)
  --fit ЗАПИСЬ.wav            измерить стереозапись (16, 24 или 32 бита): частоту,
                              амплитуду и фазу синуса в каждом канале за первые
                              2 с, с погрешностями, и то же, что --measure, для
                              этих значений (левый канал a1, правый a2)
  --fit=json ЗАПИСЬ.wav       то же в JSON с ключами --measure=json
Прочее:
  --format png|bmp|svg|pdf|gif формат ФАЙЛА - (gif с --sweep)
  --yes                       отвечать «Yes» на каждый вопрос построения
                              (иначе «No»)
  --lang ru|en                язык сообщений и этой справки: русский, числа с
                              запятой (ru), или английский, числа с точкой (en);
                              без него язык системы, как у окон программы, и
                              числа с запятой
  --help                      эта справка
  --version                   версия программы

Код завершения: 0 - файл записан; 1 - его не удалось записать (прежний файл
остаётся как был); 2 - отвергнуты введённые значения или командная строка
(сообщение в стандартном потоке ошибок, ничего не записано).
</source>
        <translation>Usage: vortella-render [OPTIONS] OUTPUT
       vortella-render --measure[=json] [OPTIONS] [OUTPUT]
       vortella-render --fit[=json] RECORDING.wav
Draws one of Vortella&apos;s pictures into OUTPUT (.bmp or .png, as vectors
.svg or .pdf) without a window,
or with --sweep its animation (.gif, or numbered .png or .bmp files).
Use - as OUTPUT to write to standard output (in the format given by --format).
Numbers use the decimal comma (10,1) whatever the system language; with
--lang en, the decimal point (10.1).

Lesson:
  --lesson FILE               the values of a lesson file (.vortella) as the
                              options they stand for; options after it override
                              them, options before it are overridden (the
                              lesson&apos;s sweep fields count only in the window)
Picture:
  --view dimetric|orthogonal  which picture (orthogonal)
  --size WxH                  pixels, 16 to 8000 each (321x202 dimetric,
                              297x139 orthogonal, as in the main window)
  --size WxHmm                .svg and .pdf: the size on paper in millimetres,
                              5 to 2000 each (160x100mm)
  --monochrome                .svg and .pdf: each line with its own dashes, for
                              a black-and-white print
Oscillations a1(t) = A1*sin(w1*t+fi1), a2(t) = A2*sin(w2*t+fi2):
  --a1 A --a2 A               amplitudes (1 and 1)
  --w1 W --w2 W               angular frequencies (10,1 and 10)
  --hertz                     ... given as frequencies in hertz instead
  --fi1 F --fi2 F             initial phases in degrees (0 and 0)
  --radians                   ... given in radians instead
  --tmin T --tmax T --step S  time span and step in periods (0, 50, 0,01)
  --seconds                   ... given in seconds instead
Orthogonal view:
  --alfa DEG --beta DEG       view angles (45 and 45)
  --r R                       scale factor, 0 to 2 (1)
  --variable-scale            scale &quot;Variable&quot; instead of &quot;Fixed&quot;
  --hide a1|a2|sum            leave a curve out (repeatable)
Drawing settings:
  --depth                     depth-ordered drawing
  --line-width N              line width, 1 to 50 (1), without --depth
  --double-width              twice as thick, with --depth
  --triple-width              three times as thick, with --depth
  --oscilloscope              oscilloscope emulation (its last frame)
  --grid                      the oscilloscope&apos;s grid (at Alfa = Beta = 0)
  --afterglow T               afterglow in periods, 0 &lt; T &lt;= 10 (0,75)
  --dot N                     trace width of the oscilloscope, 1 to 50 (3)
  --dim-coef C --ort-coef C   time-axis scale factors, 0,1 to 50
                              (3 and 4)
  --colors FILE               colours from a Vortella.ini-style settings file
Parameter sweep (as the animation window runs it, in the variable scale):
  --sweep NAME=START:END      step NAME (A1, A2, w1, w2, fi1, fi2) from START to
                              END; repeatable; phases in degrees, w in rad/s
  --frames N                  steps from start to end, 1 to 1000000 (100):
                              N + 1 frames into OUTPUT: an animated .gif that
                              loops, or numbered files frame-%04d.png or .bmp
                              (0 to N)
  --fps F                     frames per second (25): 0,1 to 50 for a GIF
                              (many viewers slow down very short frame
                              delays), up to 100 for numbered files
Sound (instead of a picture; the model options as above):
  --audio FILE.wav            write the sound as 16-bit PCM WAV at 48 kHz
  --channels stereo|sum|a1|a2 a1(t) left and a2(t) right, a1(t) + a2(t), or one
                              of them (stereo; the others are one channel)
  --pitch HZ                  the higher frequency sounds at HZ, 20 to 4000
                              (440); the other keeps the ratio
  --duration S                seconds, 0,1 to 600 (5)
  --volume P                  peak of the louder channel, percent, 0 to 100
                              (80)
Worksheet (instead of a picture):
  --worksheet FILE.pdf        the lesson&apos;s worksheet: title and note, the table
                              of values, both pictures to scale, the readouts;
                              A4 or Letter, as the system&apos;s paper
  --no-answers                no answers: empty readout cells for the student
  --paper a4|letter           the worksheet&apos;s paper
  --monochrome                each line with its own dashes, for black and white
Measurements:
  --measure                   print what the figure shows: frequency ratio,
                              phase difference, ellipse, beats (in the units
                              --hertz, --radians, --seconds give, and the others);
                              without OUTPUT nothing is drawn
  --measure=json              the same as JSON: English keys, SI values (Hz,
                              rad, s)
  --fit RECORDING.wav         measure a stereo recording (16, 24 or 32 bits): the
                              frequency, amplitude and phase of the sine in each
                              channel over its first 2 s, with uncertainties, and
                              what --measure prints for those values (left
                              channel a1, right a2)
  --fit=json RECORDING.wav    the same as JSON, with the keys of --measure=json
Other:
  --format png|bmp|svg|pdf|gif the format of OUTPUT - (gif with --sweep)
  --yes                       answer Yes to every question of the build
                              (else No)
  --lang ru|en                the language of the messages and of this text:
                              Russian, numbers with a decimal comma (ru), or
                              English with a point (en); without it the
                              system&apos;s, as for the windows, and the comma
  --help                      this text
  --version                   the program&apos;s version

Exit status: 0 the file was written; 1 it could not be written (an existing file
is kept as it was); 2 an input or the command line was refused (the message on
standard error, nothing written).
</translation>
    </message>
</context>
<context>
    <name>RenderSweep</name>
    <message>
        <source>кадр %1 из %2</source>
        <translation>frame %1 of %2</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Внимание! Недостаточно памяти для %1 расчетных точек.<byte value="xd"/>Уменьшите интервал времени или увеличьте шаг.</source>
        <translation>Not enough memory for %1 computed points.<byte value="xd"/>Shorten the time interval or increase the step.</translation>
    </message>
    <message>
        <source>Внимание! Количество расчетных точек должно быть от 0 до %1.<byte value="xd"/>Проверьте значения tmin, tmax и шага.</source>
        <translation>The number of computed points must be from 0 to %1.<byte value="xd"/>Check the values of tmin, tmax and the step.</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>Внимание! Ошибка ввода числа:</source>
        <translation>Not a number:</translation>
    </message>
    <message>
        <source>Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую</source>
        <comment>comma expected</comment>
        <translation><byte value="xd"/>Please use a decimal comma, e.g. 10,1.</translation>
    </message>
    <message>
        <source>Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую</source>
        <comment>point expected</comment>
        <translation><byte value="xd"/>Please use a decimal point, e.g. 10.1.</translation>
    </message>
    <message>
        <source>Внимание! Ошибка ввода числа:  </source>
        <translation>Not a number: </translation>
    </message>
    <message>
        <source>  Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую</source>
        <comment>comma expected</comment>
        <translation><byte value="xd"/>Please use a decimal comma, e.g. 10,1.</translation>
    </message>
    <message>
        <source>  Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую</source>
        <comment>point expected</comment>
        <translation><byte value="xd"/>Please use a decimal point, e.g. 10.1.</translation>
    </message>
    <message>
        <source>Внимание! Ошибка ввода числа: </source>
        <translation>Not a number: </translation>
    </message>
    <message>
        <source> Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую.</source>
        <comment>comma expected</comment>
        <translation><byte value="xd"/>Please use a decimal comma, e.g. 10,1.</translation>
    </message>
    <message>
        <source> Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую.</source>
        <comment>point expected</comment>
        <translation><byte value="xd"/>Please use a decimal point, e.g. 10.1.</translation>
    </message>
    <message>
        <source>Массив данных не сформирован!<byte value="xd"/>Нажмите клавишу &quot;Построение изображения&quot;!</source>
        <translation>Nothing has been computed yet.<byte value="xd"/>Press &quot;Build picture&quot; first.</translation>
    </message>
    <message numerus="yes">
        <source>%n периода)</source>
        <comment>whole periods</comment>
        <translation>
            <numerusform>%n period)</numerusform>
            <numerusform>%n periods)</numerusform>
        </translation>
    </message>
    <message>
        <source> периода)</source>
        <translation> periods)</translation>
    </message>
    <message>
        <source> cек (</source>
        <translation> s (</translation>
    </message>
    <message>
        <source>Указать другой шаг?</source>
        <translation>Use that step instead?</translation>
    </message>
    <message>
        <source>Программа написана</source>
        <translation>Program written by</translation>
    </message>
    <message>
        <source>коллективом Vortella</source>
        <translation>the Vortella team</translation>
    </message>
    <message>
        <source>Внимание! Ошибка ввода числа:  %1  Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую</source>
        <comment>whole number expected</comment>
        <translation>%1 is not a whole number. Please enter a whole number.</translation>
    </message>
    <message>
        <source>Внимание! Ошибка ввода числа: %1 Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую.</source>
        <comment>whole number expected</comment>
        <translation>%1 is not a whole number. Please enter a whole number.</translation>
    </message>
    <message>
        <source>Внимание! Ошибка ввода числа: %1 Попробуйте использовать<byte value="xd"/>в качестве разделителя целой и дробной части запятую.<byte value="xd"/>Возможно, вы ввели не целое число</source>
        <comment>whole number expected</comment>
        <translation>%1 is not a whole number. Please enter a whole number.</translation>
    </message>
</context>
<context>
    <name>SoundChecks</name>
    <message>
        <source>Внимание! Звук воспроизвести нельзя:<byte value="xd"/>в системе не найдено устройство вывода звука.</source>
        <translation>The sound cannot be played:<byte value="xd"/>the system has no audio output device.</translation>
    </message>
    <message>
        <source>Внимание! Устройство вывода звука не работает:<byte value="xd"/>воспроизведение прекращено.</source>
        <translation>The audio output device is not working:<byte value="xd"/>the sound was stopped.</translation>
    </message>
    <message>
        <source>Внимание! Высота звука задаётся числом от 20 до 4000 Гц<byte value="xd"/>(дробная часть через запятую)!</source>
        <comment>comma expected</comment>
        <translation>The pitch must be from 20 to 4000 Hz (decimal comma, e.g. 261,63).</translation>
    </message>
    <message>
        <source>Внимание! Высота звука задаётся числом от 20 до 4000 Гц<byte value="xd"/>(дробная часть через запятую)!</source>
        <comment>point expected</comment>
        <translation>The pitch must be from 20 to 4000 Hz (decimal point, e.g. 261.63).</translation>
    </message>
    <message>
        <source>Внимание! Длительность задаётся числом от 0,1 до 600 секунд<byte value="xd"/>(дробная часть через запятую)!</source>
        <comment>comma expected</comment>
        <translation>The duration must be from 0,1 to 600 seconds (decimal comma, e.g. 2,5).</translation>
    </message>
    <message>
        <source>Внимание! Длительность задаётся числом от 0,1 до 600 секунд<byte value="xd"/>(дробная часть через запятую)!</source>
        <comment>point expected</comment>
        <translation>The duration must be from 0.1 to 600 seconds (decimal point, e.g. 2.5).</translation>
    </message>
    <message>
        <source>Внимание! Необходимо ввести данные в поле &quot;%1&quot;!</source>
        <translation>Please enter a value in the field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Высота звука</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Длительность</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Громкость</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Внимание! Громкость задаётся числом от 0 до 100 процентов!</source>
        <translation>The volume must be from 0 to 100 percent.</translation>
    </message>
</context>
<context>
    <name>SweepFields</name>
    <message>
        <source>Внимание! Необходимо ввести данные в поле</source>
        <translation>Please enter a value in this field.</translation>
    </message>
    <message>
        <source>Внимание! Значение N должно быть целым<byte value="xd"/>и находиться в пределах от 1 to 1000000!</source>
        <translation>The number of frames must be a whole number from 1 to 1 000 000.</translation>
    </message>
    <message>
        <source>Внимание! Значение %1 %2 <byte value="xd"/>должно находиться в пределах от -1000 000 000 до 1000 000 000!</source>
        <translation>The %2 value of %1 must be between -1 000 000 000 and 1 000 000 000.</translation>
    </message>
    <message>
        <source>нач.</source>
        <translation>start</translation>
    </message>
    <message>
        <source>кон.</source>
        <translation>end</translation>
    </message>
</context>
<context>
    <name>SweepRun</name>
    <message>
        <source>Из-за большого количества расчетных точек построение каждого<byte value="xd"/>из кадров будет занимать много времени.<byte value="xd"/><byte value="xd"/>Желательно, чтобы шаг по оси времени был не менее </source>
        <translation>With this many computed points every frame will take a long time to draw.<byte value="xd"/><byte value="xd"/>The time step should be at least </translation>
    </message>
    <message>
        <source>Включен режим осциллографа!<byte value="xd"/><byte value="xd"/>Для уменьшения заметности переходов от массива к массиву<byte value="xd"/>желательно отключить смену изображений в левом окне (диметрическая проекция)<byte value="xd"/><byte value="xd"/>Для отключения построения изображений в левом окне нажмите &quot;Yes&quot;</source>
        <translation>Oscilloscope emulation is on.<byte value="xd"/><byte value="xd"/>To make the changes from one data set to the next less visible, it is advisable to stop redrawing the upper picture (dimetric projection).<byte value="xd"/><byte value="xd"/>Press Yes to stop drawing the upper picture.</translation>
    </message>
    <message>
        <source>В настройках включен режим &quot;Эмуляция работы осциллографа&quot;.<byte value="xd"/>Установить Alfa = 0, Beta = 0 ?</source>
        <translation>Oscilloscope emulation is on in Settings.<byte value="xd"/>Set Alfa = 0 and Beta = 0?</translation>
    </message>
    <message>
        <source>Внимание! Интервал времени ушёл так далеко, что его больше нельзя сдвигать<byte value="xd"/>без искажения изображения. Анимация остановлена.</source>
        <translation>The time interval has moved so far that it cannot move on without distorting the picture. The animation has stopped.</translation>
    </message>
</context>
<context>
    <name>UnitFields</name>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>ViewFields</name>
    <message>
        <source>Динамическое отображение вращения графика затруднено из-за большого количества<byte value="xd"/>расчетных точек<byte value="xd"/><byte value="xd"/>Необходимо, чтобы шаг по оси времени был не менее </source>
        <translation>Turning the figure smoothly is hard with this many computed points.<byte value="xd"/><byte value="xd"/>The time step should be at least </translation>
    </message>
    <message>
        <source>Динамическое изменение масштаба графика затруднено из-за большого количества<byte value="xd"/>расчетных точек<byte value="xd"/><byte value="xd"/>Необходимо, чтобы шаг по оси времени был не менее </source>
        <translation>Scaling the figure smoothly is hard with this many computed points.<byte value="xd"/><byte value="xd"/>The time step should be at least </translation>
    </message>
</context>
<context>
    <name>WavReader</name>
    <message>
        <source>не удалось открыть файл: %1</source>
        <translation>cannot open the file: %1</translation>
    </message>
    <message>
        <source>это не файл WAV</source>
        <translation>not a WAV file</translation>
    </message>
    <message>
        <source>в файле WAV нет звука (нет блока data)</source>
        <translation>the WAV file holds no sound (no data chunk)</translation>
    </message>
    <message>
        <source>файл WAV повреждён: блок fmt короче, чем нужно</source>
        <translation>the WAV file is damaged: its fmt chunk is too short</translation>
    </message>
    <message>
        <source>файл WAV повреждён: блок data до блока fmt</source>
        <translation>the WAV file is damaged: its data chunk comes before the fmt chunk</translation>
    </message>
    <message>
        <source>читаются только файлы WAV с 16, 24 или 32 битами PCM или с 32-битными числами с плавающей точкой, а в этом формат %1, %2 бит</source>
        <translation>only WAV files of 16-, 24- or 32-bit PCM or of 32-bit floats are read; this one is format %1 with %2 bits</translation>
    </message>
    <message>
        <source>нужна стереозапись (два канала), а в файле каналов: %1</source>
        <translation>a stereo recording (two channels) is needed; the file has %1</translation>
    </message>
    <message>
        <source>файл WAV повреждён: частота дискретизации 0</source>
        <translation>the WAV file is damaged: its sample rate is 0</translation>
    </message>
    <message>
        <source>не удалось прочитать файл: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>файл WAV повреждён: блок fmt длиннее самого файла</source>
        <translation>the WAV file is damaged: its fmt chunk is longer than the file</translation>
    </message>
    <message>
        <source>частота дискретизации %1 Гц невозможна для звуковой записи (читаются от %2 до %3 Гц)</source>
        <translation>a sample rate of %1 Hz is impossible for a sound recording (%2 to %3 Hz are read)</translation>
    </message>
    <message>
        <source>в файле WAV нет звука (блок data пуст)</source>
        <translation>the WAV file holds no sound (its data chunk is empty)</translation>
    </message>
</context>
<context>
    <name>WorksheetText</name>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>°</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>t нач.</source>
        <translation>t start</translation>
    </message>
    <message>
        <source>t кон.</source>
        <translation>t end</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Масштаб: 1 единица амплитуды = %1 мм</source>
        <translation>Scale: 1 unit of amplitude = %1 mm</translation>
    </message>
    <message>
        <source>Vortella - Сложение гармонических колебаний в пространстве</source>
        <translation>Vortella - Addition of harmonic oscillations in space</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>В других единицах</source>
        <translation>In the other units</translation>
    </message>
    <message>
        <source>Диметрическая проекция</source>
        <translation>Dimetric projection</translation>
    </message>
    <message>
        <source>Ортогональная проекция</source>
        <translation>Orthogonal projection</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Измерения (заполните таблицу)</source>
        <translation>Measurements (fill in the table)</translation>
    </message>
</context>
<context>
    <name>vortella::EnlargedView</name>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>vortella::InputSignalsWindow</name>
    <message>
        <source>Vortella - Сигналы с входа</source>
        <translation>Vortella - Input signals</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Перенести в модель</source>
        <translation>Use as the model</translation>
    </message>
    <message>
        <source>Вход:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>Левый канал (a1, по горизонтали)</source>
        <translation>Left channel (a1, across)</translation>
    </message>
    <message>
        <source>Правый канал (a2, по вертикали)</source>
        <translation>Right channel (a2, up)</translation>
    </message>
    <message>
        <source>Нет устройства записи звука: подключите микрофон или линейный вход</source>
        <translation>No sound input: connect a microphone or a line input</translation>
    </message>
    <message>
        <source>Выберите вход и нажмите «Начать»</source>
        <translation>Choose the input and press Start</translation>
    </message>
    <message>
        <source>Остановлено</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Запись… Значения подбираются по последним %1 с</source>
        <translation>Recording… The values are fitted to the last %1 s</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>От устройства не приходит звук: проверьте, не выключен ли вход и не занят ли он другой программой</source>
        <translation>No sound comes from the device: check that the input is not muted and that no other program holds it</translation>
    </message>
    <message>
        <source>Запись… Для подбора нужно не меньше %1 с</source>
        <translation>Recording… The fit needs at least %1 s</translation>
    </message>
    <message>
        <source>левый канал</source>
        <translation>left channel</translation>
    </message>
    <message>
        <source>правый канал</source>
        <translation>right channel</translation>
    </message>
    <message>
        <source>Запись… Значения подобраны по последним %1 с</source>
        <translation>Recording… The values are fitted to the last %1 s</translation>
    </message>
</context>
<context>
    <name>vortella::MainWindow</name>
    <message>
        <source>Vortella - Сложение гармонических колебаний в пространстве</source>
        <translation>Vortella - Addition of harmonic oscillations in space</translation>
    </message>
    <message>
        <source>Подождите, пожалуйста!</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Диметрическая проекция</source>
        <translation>Dimetric projection</translation>
    </message>
    <message>
        <source>Ортогональная проекция</source>
        <translation>Orthogonal projection</translation>
    </message>
    <message>
        <source>Суммируемые колебания</source>
        <translation>Oscillations to add</translation>
    </message>
    <message>
        <source>Исходные данные:</source>
        <translation>Input data:</translation>
    </message>
    <message>
        <source>Амплитуда:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Частота:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>круговая</source>
        <translation>angular</translation>
    </message>
    <message>
        <source>2*pi/сек</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Начальная фаза:</source>
        <translation>Initial phase:</translation>
    </message>
    <message>
        <source>в радианах</source>
        <translation>in radians</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>°</translation>
    </message>
    <message>
        <source>рад.</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>в периодах</source>
        <translation>in periods</translation>
    </message>
    <message>
        <source>t нач.=</source>
        <translation>t start =</translation>
    </message>
    <message>
        <source>пер.</source>
        <translation>periods</translation>
    </message>
    <message>
        <source>сек</source>
        <translation>s</translation>
    </message>
    <message>
        <source>t кон.=</source>
        <translation>t end =</translation>
    </message>
    <message>
        <source>шаг =</source>
        <translation>step =</translation>
    </message>
    <message>
        <source>Построить изображение</source>
        <translation>Build picture</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Параметры вывода:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>Показать:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Фиксированный</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Переменный</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Свойства урока…</source>
        <translation>Lesson properties…</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>t = %1…%2 %3, шаг %4</source>
        <translation>t = %1…%2 %3, step %4</translation>
    </message>
    <message>
        <source>Рабочий лист…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Предварительный просмотр…</source>
        <translation>Print Preview…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Массив данных не сформирован!<byte value="xd"/>Нажмите клавишу &quot;Построение изображения&quot;!</source>
        <translation>Nothing has been computed yet.<byte value="xd"/>Press &quot;Build picture&quot; first.</translation>
    </message>
    <message>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось сохранить рабочий лист в файл %1:<byte value="xd"/>%2</source>
        <translation>Could not save the worksheet to the file %1:<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>vortella::MeasureWindow</name>
    <message>
        <source>Vortella - Измерения</source>
        <translation>Vortella - Measurements</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>В других единицах</source>
        <translation>In the other units</translation>
    </message>
    <message>
        <source>Сумма a1(t) + a2(t) на интервале построения (синим) и её огибающая ±√(A1² + A2² + 2·A1·A2·cos Δφ(t)) (красным)</source>
        <translation>The sum a1(t) + a2(t) over the drawn interval (blue) and its envelope ±√(A1² + A2² + 2·A1·A2·cos Δφ(t)) (red)</translation>
    </message>
    <message>
        <source>Показать на рисунке</source>
        <translation>Show in the picture</translation>
    </message>
    <message>
        <source>Точки касания фигуры со сторонами её прямоугольника и хорда эллипса на ортогональной проекции при Alfa = Beta = 0</source>
        <translation>The points where the figure touches the sides of its bounding box, and the chord of an ellipse, on the orthogonal projection at Alfa = Beta = 0</translation>
    </message>
    <message>
        <source>Сохранить с отметками...</source>
        <translation>Save with marks...</translation>
    </message>
    <message>
        <source>Сумма a1(t) + a2(t) и её огибающая:</source>
        <translation>The sum a1(t) + a2(t) and its envelope:</translation>
    </message>
    <message>
        <source>Нажмите «Построить изображение»: здесь появится то, что показывает фигура</source>
        <translation>Press “Build picture”: what the figure shows will appear here</translation>
    </message>
    <message>
        <source>Сторон прямоугольника фигура касается p раз сбоку и q раз сверху и снизу; у эллипса sin |Δφ| = X0 / Xmax.</source>
        <translation>The figure touches its bounding box p times at each side and q times at the top and at the bottom; for an ellipse sin |Δφ| = X0 / Xmax.</translation>
    </message>
    <message>
        <source>Отметки появятся после построения изображения.</source>
        <translation>The marks appear once a picture is built.</translation>
    </message>
    <message>
        <source>Отметки ставятся на плоскую фигуру: задайте Alfa = 0 и Beta = 0.</source>
        <translation>The marks go on the plane figure: set Alfa = 0 and Beta = 0.</translation>
    </message>
    <message>
        <source>Фигура не замыкается на интервале: её точки касания не повторяются, отметок нет.</source>
        <translation>The figure does not close within the interval: its touching points do not repeat, so there are no marks.</translation>
    </message>
    <message>
        <source>Сохранить ортогональную проекцию с отметками</source>
        <translation>Save the orthogonal projection with marks</translation>
    </message>
    <message>
        <source>Рисунки PNG (*.png);;Рисунки BMP (*.bmp)</source>
        <translation>PNG pictures (*.png);;BMP pictures (*.bmp)</translation>
    </message>
    <message>
        <source>Рисунок не сохранён в файл %1:<byte value="xd"/>%2</source>
        <translation>The picture was not saved to the file %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Значения таблицы текстом в буфер обмена</source>
        <translation>The table&apos;s values as text to the clipboard</translation>
    </message>
</context>
<context>
    <name>vortella::ProjectorView</name>
    <message>
        <source>Vortella - Режим проектора</source>
        <translation>Vortella - Projector mode</translation>
    </message>
</context>
<context>
    <name>vortella::SettingsWindow</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vortella - Настройки</source>
        <translation>Vortella - Settings</translation>
    </message>
    <message>
        <source>Режим построений</source>
        <translation>Drawing mode</translation>
    </message>
    <message>
        <source>Цвета</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Масштаб оси времени</source>
        <translation>Time axis scale</translation>
    </message>
    <message>
        <source>учитывать взаимное расположение точек по &quot;глубине&quot;</source>
        <translation>draw the curves in depth order</translation>
    </message>
    <message>
        <source>Укажите толщину линий (целое число от 1 до 50):</source>
        <translation>Line width (a whole number from 1 to 50):</translation>
    </message>
    <message>
        <source>Увеличить толщину линий:</source>
        <translation>Thicker lines:</translation>
    </message>
    <message>
        <source>вдвое</source>
        <translation>double</translation>
    </message>
    <message>
        <source>втрое</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>пошаговое построение a1(t) + a2(t)</source>
        <translation>step-by-step drawing of a1(t) + a2(t)</translation>
    </message>
    <message>
        <source>Задержка при построении (0, 1, 2, ..., 100)</source>
        <translation>Drawing delay (0 to 100)</translation>
    </message>
    <message>
        <source>эмуляция работы осциллографа</source>
        <translation>oscilloscope emulation</translation>
    </message>
    <message>
        <source>показать сетку</source>
        <translation>show the grid</translation>
    </message>
    <message>
        <source>Время &quot;послесвечения&quot;</source>
        <translation>Afterglow time</translation>
    </message>
    <message>
        <source>Диаметр &quot;точки&quot;</source>
        <translation>Spot size</translation>
    </message>
    <message>
        <source>Цвета по умолчанию</source>
        <translation>Default colours</translation>
    </message>
    <message>
        <source>Сохранить цвета</source>
        <translation>Save colours</translation>
    </message>
    <message>
        <source>Укажите коэффициенты масштабирования:</source>
        <translation>Time-axis scale factors:</translation>
    </message>
    <message>
        <source>для диметрической проекции</source>
        <translation>for the dimetric projection</translation>
    </message>
    <message>
        <source>для ортогональной проекции</source>
        <translation>for the orthogonal projection</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите загрузить цвета по умолчанию?</source>
        <translation>Restore the default colours?</translation>
    </message>
    <message>
        <source>Цвета, различимые при дальтонизме</source>
        <translation>Colour-blind safe colours</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите загрузить цвета, различимые при дальтонизме?</source>
        <translation>Load the colour-blind safe colours?</translation>
    </message>
</context>
<context>
    <name>vortella::SoundWindow</name>
    <message>
        <source>Vortella - Звук</source>
        <translation>Vortella - Sound</translation>
    </message>
    <message>
        <source>Что звучит</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>a1(t) слева, a2(t) справа</source>
        <translation>a1(t) left, a2(t) right</translation>
    </message>
    <message>
        <source>только a1(t)</source>
        <translation>a1(t) only</translation>
    </message>
    <message>
        <source>только a2(t)</source>
        <translation>a2(t) only</translation>
    </message>
    <message>
        <source>Старшая из двух частот звучит с этой частотой, младшая сохраняет отношение частот</source>
        <translation>The higher of the two frequencies sounds at this pitch, the lower keeps the ratio of the frequencies</translation>
    </message>
    <message>
        <source>Высота звука, Гц (20 - 4000):</source>
        <translation>Pitch, Hz (20 - 4000):</translation>
    </message>
    <message>
        <source>Длительность, с (0,1 - 600):</source>
        <translation>Duration, s (0.1 - 600):</translation>
    </message>
    <message>
        <source>звучать до нажатия «Стоп»</source>
        <translation>play until “Stop” is pressed</translation>
    </message>
    <message>
        <source>Громкость:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Звучит: %1 с из %2 с</source>
        <translation>Playing: %1 s of %2 s</translation>
    </message>
    <message>
        <source>Звучит: %1 с</source>
        <translation>Playing: %1 s</translation>
    </message>
</context>
<context>
    <name>vortella::SweepWindow</name>
    <message>
        <source>Укажите варьируемые параметры и пределы их изменения</source>
        <translation>Choose the parameters to vary and their limits</translation>
    </message>
    <message>
        <source> нач. =</source>
        <translation> start =</translation>
    </message>
    <message>
        <source> кон. =</source>
        <translation> end =</translation>
    </message>
    <message>
        <source>Кадр</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Количество &quot;кадров&quot;</source>
        <translation>Number of frames</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Vortella - Анимация</source>
        <translation>Vortella - Animation</translation>
    </message>
    <message>
        <source>Амплитуда A1</source>
        <translation>Amplitude A1</translation>
    </message>
    <message>
        <source>Амплитуда A2</source>
        <translation>Amplitude A2</translation>
    </message>
    <message>
        <source>Частота w1</source>
        <translation>Frequency w1</translation>
    </message>
    <message>
        <source>Частота w2</source>
        <translation>Frequency w2</translation>
    </message>
    <message>
        <source>Начальная фаза fi1</source>
        <translation>Initial phase fi1</translation>
    </message>
    <message>
        <source>Начальная фаза fi2</source>
        <translation>Initial phase fi2</translation>
    </message>
</context>
</TS>
