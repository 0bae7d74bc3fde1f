<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <location filename="../../forms/Ascii2bin.ui" line="+14"/>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII a archivo binario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save to Bin file</source>
        <translation>Guardar como archivo binario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../src/tools/Ascii2bin.cpp" line="+41"/>
        <source>Please set save file name</source>
        <translation>Indique el nombre del archivo que desea guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All file(*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot create file: %1</source>
        <translation>No se puede crear el archivo: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File saved.</source>
        <translation>Archivo guardado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>No se pudo guardar el archivo completo. Escritos: %1 bytes, esperados: %2 bytes</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <location filename="../../forms/BinFileProc.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Read and export</source>
        <translation>Leer y exportar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Actualizar desde archivo</translation>
    </message>
    <message>
        <location filename="../../src/editors/BinFileProc.cpp" line="+47"/>
        <source>File name to save</source>
        <translation>Nombre del archivo para guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>Any file (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Nombre del archivo para cargar</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <location filename="../../forms/CertInfo.ui" line="+14"/>
        <source>Certificate file information</source>
        <translation>Información del archivo de certificado</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <location filename="../../src/editors/FileTransferChannel.cpp" line="+90"/>
        <source>Read device file failed.</source>
        <translation>Error al leer el archivo del dispositivo.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Cannot open file %1 to save!</source>
        <translation>¡No se puede abrir el archivo %1 para guardar!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>No se pudieron escribir todos los datos en el archivo %1. Escritos: %2 bytes, esperados: %3 bytes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed to save file %1: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot load file %1!</source>
        <translation>¡No se puede cargar el archivo %1!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>El archivo %1 es demasiado grande para el dispositivo: %2 bytes, como máximo %3 bytes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>No se pudieron leer todos los datos del archivo %1. Leídos: %2 bytes, esperados: %3 bytes</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <location filename="../../forms/InitPassword.ui" line="+14"/>
        <source>Set security password</source>
        <translation>Establecer contraseña de seguridad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Repeat password</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/core/InitPassword.cpp" line="+25"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password required!</source>
        <translation>¡Se requiere una contraseña!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password input is different!</source>
        <translation>¡Las contraseñas introducidas no coinciden!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../../forms/Login.ui" line="+14"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/core/Login.cpp" line="+29"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/MainWindow.ui" line="+6"/>
        <source>Device configuration tool</source>
        <translation>Herramienta de configuración de dispositivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast Search</source>
        <translation>Búsqueda por difusión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+81"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+296"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location line="-79"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-3"/>
        <source>First setup</source>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+6"/>
        <source>Sync time</source>
        <translation>Sincronizar hora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a device group</source>
        <translation>Añadir un grupo de dispositivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit the group name</source>
        <translation>Editar el nombre del grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete current group</source>
        <translation>Eliminar el grupo actual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>configure version</source>
        <translation>Versión de configuración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IOS date</source>
        <translation>Fecha IOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>device time</source>
        <translation>Hora del dispositivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial port settings</source>
        <translation>Configuración del puerto serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+160"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="-44"/>
        <source>Baud</source>
        <translation>Velocidad (baudios)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>8 data bits, 1 stop bits, No parity</source>
        <translation>8 bits de datos, 1 bit de parada, sin paridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+151"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+47"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read configure</source>
        <translation>Leer configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure mode</source>
        <translation>Modo de configuración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tool</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About quorin</source>
        <translation>Acerca de quorin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via network</source>
        <translation>Configurar por red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via COM</source>
        <translation>Configurar por COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII a archivo binario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XOAUTH2 token utility</source>
        <translation>Utilidad de token XOAUTH2</translation>
    </message>
    <message>
        <location filename="../../src/core/ItemTranslations.cpp" line="-149"/>
        <source>Host name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature Unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable a manual IPv6 address</source>
        <translation>Habilitar una dirección IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 address</source>
        <translation>Dirección IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 prefix length</source>
        <translation>Longitud del prefijo IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 gateway</source>
        <translation>Puerta de enlace IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 enable</source>
        <translation>Habilitar IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP enable</source>
        <translation>Habilitar DHCP IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Habilitar DNS por DHCP IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host IPv4 address</source>
        <translation>Dirección IPv4 del host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DNS server</source>
        <translation>Servidor DNS IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable NTP synchronize time</source>
        <translation>Habilitar sincronización horaria por NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP port</source>
        <translation>Puerto NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Modbus TCP</source>
        <translation>Habilitar Modbus TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Tcp port(502)</source>
        <translation>Puerto Modbus TCP (502)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP mode</source>
        <translation>Modo Modbus TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP del servidor Modbus TCP en modo cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Tiempo de inactividad de Modbus TCP (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable BACnet</source>
        <translation>Habilitar BACnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BACnet device ID</source>
        <translation>ID de dispositivo BACnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <source>Report interval(seconds)</source>
        <translation>Intervalo de informe (segundos)</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Trusted ca-bundle</source>
        <translation>Paquete de CA de confianza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable IFTTT</source>
        <translation>Habilitar IFTTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT WebHooks key</source>
        <translation>Clave de IFTTT WebHooks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware sub version</source>
        <translation>Subversión de hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software sub version</source>
        <translation>Subversión de software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware date</source>
        <translation>Fecha del firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Puerto de configuración seguro (volver a buscar tras el cambio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script license amount</source>
        <translation>Número de licencias de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power on DO state set method</source>
        <translation>Método de ajuste del estado de DO al encender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO1 default value</source>
        <translation>Valor predeterminado de DO1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO2 default value</source>
        <translation>Valor predeterminado de DO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO3 default value</source>
        <translation>Valor predeterminado de DO3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO4 default value</source>
        <translation>Valor predeterminado de DO4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI1 linear convert</source>
        <translation>Conversión lineal AI1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI2 linear convert</source>
        <translation>Conversión lineal AI2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI3 linear convert</source>
        <translation>Conversión lineal AI3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI4 linear convert</source>
        <translation>Conversión lineal AI4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI5 linear convert</source>
        <translation>Conversión lineal AI5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI6 linear convert</source>
        <translation>Conversión lineal AI6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI7 linear convert</source>
        <translation>Conversión lineal AI7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI8 linear convert</source>
        <translation>Conversión lineal AI8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State led for center type</source>
        <translation>LED de estado para el tipo de centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 server</source>
        <translation>Servidor del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 port</source>
        <translation>Puerto del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 comm key</source>
        <translation>Clave de comunicación del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 connect type</source>
        <translation>Tipo de conexión del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 force CA check</source>
        <translation>Forzar verificación de CA del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tipo de verificación TLS del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 root CA file</source>
        <translation>Archivo de CA raíz del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 client certificate</source>
        <translation>Certificado de cliente del centro TCP 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Archivo de clave de cliente del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 key file password</source>
        <translation>Contraseña del archivo de clave del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 location comment</source>
        <translation>Comentario de ubicación del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 server</source>
        <translation>Servidor del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 port</source>
        <translation>Puerto del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 comm key</source>
        <translation>Clave de comunicación del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 connect type</source>
        <translation>Tipo de conexión del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 force CA check</source>
        <translation>Forzar verificación de CA del centro TCP 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tipo de verificación TLS del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 root CA file</source>
        <translation>Archivo de CA raíz del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 client certificate</source>
        <translation>Certificado de cliente del centro TCP 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Archivo de clave de cliente del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 key file password</source>
        <translation>Contraseña del archivo de clave del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 location comment</source>
        <translation>Comentario de ubicación del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP</source>
        <translation>Habilitar SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System description</source>
        <translation>Descripción del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System location</source>
        <translation>Ubicación del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv4 de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv4 de lectura/escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv6 de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv6 de lectura/escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 users</source>
        <translation>Usuarios SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure file(Expert only)</source>
        <translation>Archivo de configuración SNMP (solo expertos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP trap</source>
        <translation>Habilitar trap SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable timely SNMP trap</source>
        <translation>Habilitar traps SNMP periódicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap version</source>
        <translation>Versión de trap SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Host de trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v2c trap community</source>
        <translation>Comunidad de trap SNMP v2c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap security name</source>
        <translation>Nombre de seguridad de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Modo de autenticación de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Contraseña de autenticación de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Modo de privacidad de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege password</source>
        <translation>Contraseña de privacidad de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>ID de motor del receptor de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event use SNMP inform</source>
        <translation>Usar SNMP inform para los eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform timeout seconds</source>
        <translation>Tiempo de espera de SNMP inform (segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform retry times</source>
        <translation>Número de reintentos de SNMP inform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform cycles</source>
        <translation>Ciclos de SNMP inform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Periodo de aplazamiento de SNMP inform (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com mode</source>
        <translation>Modo COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Char interval MS</source>
        <translation>Intervalo entre caracteres (ms)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comm Script thread stack</source>
        <translation>Pila del hilo de script COM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Email notification</source>
        <translation>Habilitar notificaciones por correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Máximo de correos enviados por día (0 = sin límite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send email interval(minutes)</source>
        <translation>Intervalo de envío de correo (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable daily Email report</source>
        <translation>Habilitar informe diario por correo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send daily email hour</source>
        <translation>Hora de envío del correo diario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP port</source>
        <translation>Puerto SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender user name</source>
        <translation>Nombre de usuario del remitente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender password</source>
        <translation>Contraseña del remitente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SASL</source>
        <translation>Habilitar SASL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SSL for SMTP</source>
        <translation>Habilitar SSL para SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force SSL peer verify</source>
        <translation>Forzar verificación SSL del par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy URL</source>
        <translation>URL del proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate user</source>
        <translation>Usuario de autenticación del proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate password</source>
        <translation>Contraseña de autenticación del proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event email repeat send times</source>
        <translation>Número de reenvíos del correo de evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervalo de reenvío del correo de evento (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email test</source>
        <translation>Prueba de correo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT center type</source>
        <translation>Tipo de centro MQTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT version</source>
        <translation>Versión de MQTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep alive time(sec)</source>
        <translation>Tiempo de keep-alive (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean session</source>
        <translation>Sesión limpia (clean session)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Publicación retenida (no admitida por la mayoría de las nubes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable will option</source>
        <translation>Habilitar opción will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will QOS</source>
        <translation>QoS del will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will retain</source>
        <translation>Retain del will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will topic</source>
        <translation>Tema del will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force CA check</source>
        <translation>Forzar verificación de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA type</source>
        <translation>Tipo de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root CA file</source>
        <translation>Archivo de CA raíz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client certificate</source>
        <translation>Certificado de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client key</source>
        <translation>Clave de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key file password</source>
        <translation>Contraseña del archivo de clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Websocket path</source>
        <translation>Ruta de WebSocket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publish timeout(sec)</source>
        <translation>Tiempo de espera de publicación (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center IP or domain</source>
        <translation>IP o dominio del centro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Topic prefix</source>
        <translation>Prefijo del tema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic suffix</source>
        <translation>Sufijo del tema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report data format</source>
        <translation>Formato de los datos del informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center</source>
        <translation>Centro IoT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authen mode</source>
        <translation>Modo de autenticación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share access key</source>
        <translation>Clave de acceso compartida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send properties data</source>
        <translation>Enviar datos de propiedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send twin data</source>
        <translation>Enviar datos del gemelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End point</source>
        <translation>Punto de conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thing name</source>
        <translation>Nombre del objeto (thing)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send shadow data</source>
        <translation>Enviar datos de sombra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuya IOT Center</source>
        <translation>Centro IoT Tuya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port(Default 8883)</source>
        <translation>Puerto (predeterminado 8883)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID</source>
        <translation>ID del producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device secret</source>
        <translation>Secreto del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home assistant server IP</source>
        <translation>IP del servidor Home Assistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node ID</source>
        <translation>ID del nodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node name</source>
        <translation>Nombre del nodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP(Supervisory point) name</source>
        <translation>Nombre del SP (punto de supervisión)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP enabled</source>
        <translation>SP habilitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can be controlled</source>
        <translation>Controlable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable logging data</source>
        <translation>Habilitar registro de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for warn</source>
        <translation>Valor de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level</source>
        <translation>Nivel de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn method</source>
        <translation>Método de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay warn time(sec)</source>
        <translation>Retardo del aviso (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable lock a short time</source>
        <translation>Habilitar bloqueo temporal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for lock</source>
        <translation>Valor de bloqueo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock time(sec)</source>
        <translation>Tiempo de bloqueo (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D0 description</source>
        <translation>Descripción de D0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D1 description</source>
        <translation>Descripción de D1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm message</source>
        <translation>Mensaje de alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT Event name</source>
        <translation>Nombre del evento IFTTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value precision</source>
        <translation>Precisión del valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value unit</source>
        <translation>Unidad del valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report delta threshold(0 disable)</source>
        <translation>Umbral de variación para informar (0 = desactivado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No timely send data</source>
        <translation>Sin envío periódico de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn type</source>
        <translation>Tipo de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn delay time(seconds)</source>
        <translation>Retardo del aviso (segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hysteresis band</source>
        <translation>Banda de histéresis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 1</source>
        <translation>Habilitar aviso de nivel 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 high threshold</source>
        <translation>Umbral alto del aviso de nivel 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 low threshold</source>
        <translation>Umbral bajo del aviso de nivel 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 2</source>
        <translation>Habilitar aviso de nivel 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 high threshold</source>
        <translation>Umbral alto del aviso de nivel 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 low threshold</source>
        <translation>Umbral bajo del aviso de nivel 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 3</source>
        <translation>Habilitar aviso de nivel 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 high threshold</source>
        <translation>Umbral alto del aviso de nivel 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 low threshold</source>
        <translation>Umbral bajo del aviso de nivel 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 high warning message</source>
        <translation>Mensaje de aviso de nivel 1 (umbral alto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 low warning message</source>
        <translation>Mensaje de aviso de nivel 1 (umbral bajo)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 2 (umbral alto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 2 (umbral bajo)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 3 (umbral alto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 3 (umbral bajo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENUM values</source>
        <translation>Valores de enumeración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic configure</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 1 configure</source>
        <translation>Configuración del centro IoT 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 2 configure</source>
        <translation>Configuración del centro IoT 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VEK center configure</source>
        <translation>Configuración del centro VEK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure</source>
        <translation>Configuración SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email notification configure</source>
        <translation>Configuración de notificaciones por correo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM1(RS485) configure</source>
        <translation>Configuración COM1 (RS485)</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+78"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+229"/>
        <source>Delete selected</source>
        <translation>Eliminar seleccionados</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+230"/>
        <source>Delete all in group</source>
        <translation>Eliminar todos del grupo</translation>
    </message>
    <message>
        <location line="-209"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+59"/>
        <source>Certificates need be set before network configuration.</source>
        <translation>Es necesario configurar los certificados antes de la configuración por red.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+73"/>
        <location filename="../../src/devicelist/MainWindowDiscovery.cpp" line="+244"/>
        <location filename="../../src/devicelist/MainWindowLaunchers.cpp" line="+23"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+0"/>
        <location line="+58"/>
        <location line="+12"/>
        <location line="+14"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+756"/>
        <location line="+15"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>No se puede enlazar IPv6/UDP al puerto %1; puede que ya exista otra instancia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <location line="+30"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+101"/>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="+79"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="-99"/>
        <location filename="../../src/serial/SerialPage.cpp" line="-790"/>
        <location line="+658"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-65"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+23"/>
        <location filename="../../src/serial/SerialPage.cpp" line="-162"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Error al enlazar UDP a %1:%2; puede que exista otra instancia o que la IP haya cambiado.<byte value="xd"/>
Si la IP ha cambiado, seleccione Sí para cambiar la interfaz de red. De lo contrario, seleccione No para salir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>La nueva configuración se aplicará tras reiniciar el programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+32"/>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Talvoran device configure tool V</source>
        <translation>Herramienta de configuración de dispositivos Talvoran V</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-299"/>
        <source>Device version cannot configure by this tool.</source>
        <translation>Esta versión del dispositivo no se puede configurar con esta herramienta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New device.</source>
        <translation>Dispositivo nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>La diferencia horaria del dispositivo es demasiado grande; puede que la batería esté agotada.<byte value="xd"/>
Sustituya la batería o sincronice de nuevo la hora antes de configurar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Using factory default password.</source>
        <translation>Usa la contraseña predeterminada de fábrica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous certificates.</source>
        <translation>Usa los certificados anteriores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous password.</source>
        <translation>Usa la contraseña anterior.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configure certificate is not for us.</source>
        <translation>El certificado de configuración no es el nuestro.</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Blink</source>
        <translation>Parpadear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop blink</source>
        <translation>Detener parpadeo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wait until the search or the command has finished.</source>
        <translation>Espere a que termine la búsqueda o el comando.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete device %1?</source>
        <translation>¿Eliminar el dispositivo %1?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete all device in this group?</source>
        <translation>¿Eliminar todos los dispositivos de este grupo?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDiscovery.cpp" line="+0"/>
        <source>The local time has been synchronized to the device</source>
        <translation>La hora local se ha sincronizado con el dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>La sincronización horaria no obtuvo respuesta; busque de nuevo o el dispositivo necesita una actualización.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>No se puede escuchar en %1:%2; la próxima búsqueda lo intentará de nuevo.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Añadir un grupo bajo «%1»</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Modify group </source>
        <translation>Modificar grupo </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Has sub nodes, cannot delete!</source>
        <translation>¡Tiene subgrupos, no se puede eliminar!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <location line="+14"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>La lista de dispositivos de este grupo no está vacía, ¡no se puede eliminar!</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Please confirm</source>
        <translation>Confirme, por favor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete group %1?</source>
        <translation>¿Eliminar el grupo %1?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowLanguage.cpp" line="+59"/>
        <location line="+22"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowLaunchers.cpp" line="+0"/>
        <source>This function is not part of this build.</source>
        <translation>Esta función no forma parte de esta compilación.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="-23"/>
        <source>Device return error code %1.</source>
        <translation>El dispositivo devolvió el código de error %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Este tipo de dispositivo no requiere configuración IP; solo se transfiere el certificado de configuración. Haga clic en Sí para inicializar el dispositivo o en No para cancelar.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Uploading configure CA...</source>
        <translation>Cargando la CA de configuración...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Error al cargar la CA de configuración en el dispositivo; ¡configuración cancelada!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure certificate...</source>
        <translation>Cargando el certificado de configuración...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Error al cargar el certificado de configuración en el dispositivo; ¡configuración cancelada!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure key...</source>
        <translation>Cargando la clave de configuración...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Error al cargar la clave de configuración en el dispositivo; ¡configuración cancelada!</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+31"/>
        <location line="+192"/>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Actualizando la configuración de red e iniciando la configuración TLS...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>First setup to device return fail!</source>
        <translation>¡La configuración inicial del dispositivo ha fallado!</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="-719"/>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>No se puede abrir el puerto serie; puede que otro programa lo esté usando.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+30"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+10"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="+192"/>
        <source>Cannot detect valid device!</source>
        <translation>No se detecta ningún dispositivo válido.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <location line="+30"/>
        <location line="+62"/>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+473"/>
        <source>Warn</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>Login name or password error!</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot enter setup mode.</source>
        <translation>No se puede entrar en el modo de configuración.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Type %1, %2</source>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Esta versión del dispositivo no se puede configurar con esta herramienta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Query device version error.</source>
        <translation>Error al consultar la versión del dispositivo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure return error(about items).</source>
        <translation>La configuración devolvió un error (elementos).</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configuración ha cambiado. Seleccione Sí para guardar o No para descartar.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading device configure...</source>
        <translation>Leyendo la configuración del dispositivo...</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>La cadena no se leyó completa.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Applying configure changes...</source>
        <translation>Aplicando los cambios de configuración...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Actualización de configuración: %1 correctas, %2 fallidas.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuración del dispositivo guardada; reiniciando.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device configure saved.</source>
        <translation>Configuración del dispositivo guardada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No response for device reboot command!</source>
        <translation>No hay respuesta al comando de reinicio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response for save configure command!</source>
        <translation>No hay respuesta al comando de guardar la configuración.</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <location filename="../../forms/NewDevSetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Configuración inicial de un dispositivo nuevo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar la red y cargar los certificados de configuración</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from dhcp</source>
        <translation>Usar el DNS obtenido por DHCP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Asignación manual</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>IP del host</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Net mask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>IP de la puerta de enlace</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS server IP</source>
        <translation>IP del servidor DNS</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/NewDevSetup.cpp" line="+97"/>
        <source>Invalid IP string</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Máscara de red no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Dirección IP de la puerta de enlace no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuración de IP/puerta de enlace incorrecta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Dirección IP de DNS no válida</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <location filename="../../src/tools/OAuthHandler.cpp" line="+121"/>
        <source>Redirect URL is invalid.</source>
        <translation>La URL de redirección no es válida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redirect URL local port error</source>
        <translation>Puerto local de la URL de redirección incorrecto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot listen to %1</source>
        <translation>No se puede escuchar en %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Network request fail: </source>
        <translation>Error en la solicitud de red: </translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <location filename="../../forms/QtGuiDrag.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <location filename="../../forms/SelectNIC.ui" line="+14"/>
        <source>Select network interface</source>
        <translation>Seleccionar la interfaz de red</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <location filename="../../forms/SelectTZ.ui" line="+14"/>
        <source>Select Time Zone</source>
        <translation>Seleccionar zona horaria</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>search city</source>
        <translation>buscar ciudad</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UTC Bias</source>
        <translation>Desfase UTC</translation>
    </message>
    <message>
        <location filename="../../src/editors/SelectTZ.cpp" line="+169"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Must select a city.</source>
        <translation>Debe seleccionar una ciudad.</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <location filename="../../forms/SnmpV3User.ui" line="+14"/>
        <source>Add SNMP v3 User</source>
        <translation>Añadir usuario SNMP v3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rigths: </source>
        <translation>Derechos: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read/Write</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>noAuthNoPriv</source>
        <translation>noAuthNoPriv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>authNoPriv</source>
        <translation>authNoPriv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>authPriv</source>
        <translation>authPriv</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Authen configure</source>
        <translation>Configuración de autenticación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hash method</source>
        <translation>Método de hash</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA512</source>
        <translation>SHA512</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA384</source>
        <translation>SHA384</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA256</source>
        <translation>SHA256</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA224</source>
        <translation>SHA224</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authen password(8 char minimum)</source>
        <translation>Contraseña de autenticación (mínimo 8 caracteres)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Privacy configure</source>
        <translation>Configuración de privacidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Privacy password(8 char minimum)</source>
        <translation>Contraseña de privacidad (mínimo 8 caracteres)</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3User.cpp" line="+49"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name cannot be empty!</source>
        <translation>¡El nombre de usuario no puede estar vacío!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>¡El nombre de usuario es demasiado largo; como máximo 31 bytes en UTF-8!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>¡El nombre de usuario no puede contener &apos;,&apos; ni &apos;;&apos;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Authen password must have at least 8 chars!</source>
        <translation>¡La contraseña de autenticación debe tener al menos 8 caracteres!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>¡La contraseña de autenticación es demasiado larga; como máximo 63 bytes en UTF-8!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>¡La contraseña de privacidad debe tener al menos 8 caracteres!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>¡La contraseña de privacidad es demasiado larga; como máximo 63 bytes en UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <location filename="../../forms/SystemConfig.ui" line="+14"/>
        <source>System configure</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current certificates</source>
        <translation>Certificados actuales</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+279"/>
        <source>Root CA: </source>
        <translation>CA raíz: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server cert:</source>
        <translation>Certificado de servidor de configuración de dispositivos:</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server key: </source>
        <translation>Clave de servidor de configuración de dispositivos: </translation>
    </message>
    <message>
        <location line="-224"/>
        <location line="+255"/>
        <source>Manage client cert: </source>
        <translation>Certificado de cliente de gestión: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Manage client key: </source>
        <translation>Clave de cliente de gestión: </translation>
    </message>
    <message>
        <location line="-224"/>
        <source>Obsolete</source>
        <translation>Marcar como obsoletos</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Previous certificates</source>
        <translation>Certificados anteriores</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Default settings</source>
        <translation>Configuración predeterminada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Para facilitar la gestión de varios dispositivos, establezca aquí una contraseña común para todos los dispositivos, distinta de la contraseña de fábrica.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Previous password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <location filename="../../src/core/SystemConfig.cpp" line="+112"/>
        <location line="+10"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Por motivos de seguridad, no debe seguir usando la contraseña de fábrica del dispositivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Una contraseña de dispositivo puede tener como máximo %1 bytes en UTF-8.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+9"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>El archivo de certificado %1 no existe o no se puede abrir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Certificate file invalid</source>
        <translation>Archivo de certificado no válido</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+42"/>
        <source>Please select CA file</source>
        <translation>Seleccione el archivo de CA</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+11"/>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificados (*pem);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select certificate file</source>
        <translation>Seleccione el archivo de certificado</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select key file</source>
        <translation>Seleccione el archivo de clave</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Key file(*key);;All file(*)</source>
        <translation>Archivo de clave (*key);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificado (*pem);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>CA file(*pem);;All file(*)</source>
        <translation>Archivo de CA (*pem);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <location filename="../../forms/TEditGroup.ui" line="+14"/>
        <source>Device group</source>
        <translation>Grupo de dispositivos</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/TEditGroup.cpp" line="+23"/>
        <source>Device group id：</source>
        <translation>ID del grupo de dispositivos: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device group name required!</source>
        <translation>¡Se requiere el nombre del grupo!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <location filename="../../forms/TimeZoneProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>TxtFileProc</name>
    <message>
        <location filename="../../forms/TxtFileProc.ui" line="+14"/>
        <source>File in device</source>
        <translation>Archivo en el dispositivo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Read to view</source>
        <translation>Leer para ver</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read and export</source>
        <translation>Leer y exportar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from edit</source>
        <translation>Actualizar desde el editor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Actualizar desde archivo</translation>
    </message>
    <message>
        <location filename="../../src/editors/TxtFileProc.cpp" line="+110"/>
        <source>File name to save</source>
        <translation>Nombre del archivo para guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+24"/>
        <source>Any file (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Nombre del archivo para cargar</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <location filename="../../forms/VEKEmailTest.ui" line="+14"/>
        <source>Email test</source>
        <translation>Prueba de correo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Antes de realizar una prueba de correo, asegúrese de que la configuración de correo se ha guardado y de que el dispositivo se ha reiniciado, ya que esa configuración solo se carga una vez al iniciar el dispositivo. Para enviar los correos se usa la última configuración guardada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email content</source>
        <translation>Contenido del correo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Este es un correo de prueba.
Para evitar que se considere spam, puede que tenga que alargar el correo, pero la longitud máxima es de 256 bytes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is a test email from a talvoran device</source>
        <translation>Este es un correo de prueba de un dispositivo Talvoran</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send result</source>
        <translation>Resultado del envío</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKEmailTest.cpp" line="+40"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not a network configure!</source>
        <translation>¡No es una configuración por red!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <location filename="../../forms/VEKEmailTestPropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/EmailTestCell.cpp" line="+14"/>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Haga clic en el botón de la derecha para probar el envío de un correo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Esta función solo se puede ejecutar en el modo de configuración por red.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <location filename="../../forms/VEKFilePropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>VEKOneConfig</name>
    <message>
        <location filename="../../forms/VEKOneConfig.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKOneConfig.cpp" line="+191"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <location filename="../../forms/VekFixIPEdit.ui" line="+14"/>
        <source>Static IP</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekFixIPEdit.cpp" line="+66"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Invalid IP address.</source>
        <translation>Dirección IP no válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid net mask.</source>
        <translation>Máscara de red no válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid gate way ip.</source>
        <translation>IP de la puerta de enlace no válida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Configuración no válida: la dirección IP y la puerta de enlace no están en la misma red.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <location filename="../../forms/VekManualIPProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/IpAddressCell.cpp" line="+11"/>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, máscara: %u.%u.%u.%u, puerta de enlace: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserMng.ui" line="+14"/>
        <source>SNMP v3 user manage</source>
        <translation>Gestión de usuarios SNMP v3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a SNMP v3 user</source>
        <translation>Añadir un usuario SNMP v3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add user</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekSnmpV3UserMng.cpp" line="+41"/>
        <source>ReadWrite</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ReadOnly</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot add more than 5 users!</source>
        <translation>¡No se pueden añadir más de 5 usuarios!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <location line="+13"/>
        <location line="+17"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+40"/>
        <source>Not a network configure!</source>
        <translation>¡No es una configuración por red!</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Device add SNMP v3 user fail. </source>
        <translation>El dispositivo no pudo añadir el usuario SNMP v3. </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>¿Eliminar todos los usuarios SNMP v3? Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>El dispositivo no pudo borrar los usuarios SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3UserCell.cpp" line="+32"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Esta propiedad solo se puede modificar en el modo de configuración por red.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <location filename="../../forms/WaitForm.ui" line="+14"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <location filename="../../forms/XOAUTH2_Token.ui" line="+14"/>
        <source>OAUTH2 token util</source>
        <translation>Utilidad de token OAuth2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OAUTH2 email provider</source>
        <translation>Proveedor de correo OAuth2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (personal)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Outlook tenant id</source>
        <translation>ID de inquilino de Outlook</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client secret</source>
        <translation>Secreto de cliente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Authorized redirect URL</source>
        <translation>URL de redirección autorizada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Get Refresh token</source>
        <translation>Obtener token de actualización</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh token</source>
        <translation>Token de actualización</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="+84"/>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="-29"/>
        <location line="+35"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Cannot write to file: </source>
        <translation>No se puede escribir en el archivo: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File write incomplete!</source>
        <translation>La escritura del archivo está incompleta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <location filename="../../forms/new6devsetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Configuración inicial de un dispositivo nuevo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar la red y cargar los certificados de configuración</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable IPv4</source>
        <translation>Habilitar IPv4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>IPv4 settings</source>
        <translation>Configuración IPv4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from DHCP</source>
        <translation>Usar el DNS obtenido por DHCP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Asignación manual</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>IP del host</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Net mask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>IP de la puerta de enlace</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS server IP</source>
        <translation>IP del servidor DNS</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Habilitar una dirección IPv6 manual
(En la mayoría de los casos no es necesario configurar manualmente una dirección IPv6)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prefix length</source>
        <translation>Longitud del prefijo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/new6devsetup.cpp" line="+64"/>
        <location line="+5"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid IPv6 prefix length</source>
        <translation>Longitud de prefijo IPv6 no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid IPv6 string</source>
        <translation>Dirección IPv6 no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gateway ipv6 string</source>
        <translation>Dirección IPv6 de la puerta de enlace no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ipv6 string</source>
        <translation>Dirección IPv6 de DNS no válida</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Invalid IP string</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Máscara de red no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Dirección IP de la puerta de enlace no válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuración de IP/puerta de enlace incorrecta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Dirección IP de DNS no válida</translation>
    </message>
</context>
</TS>
