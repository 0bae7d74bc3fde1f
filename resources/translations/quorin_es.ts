<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII a archivo binario</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>Guardar como archivo binario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>Indique el nombre del archivo que desea guardar</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>No se puede crear el archivo: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Archivo guardado.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>No se pudo guardar el archivo completo. Escritos: %1 bytes, esperados: %2 bytes</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Leer y exportar</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Actualizar desde archivo</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nombre del archivo para guardar</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nombre del archivo para cargar</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>Información del archivo de certificado</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>Confirmar la información única del dispositivo</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>Confirmación del nombre de host (debe ser único)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>Nombre de host en el dispositivo:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>Mantener este</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>Nuevo nombre de host</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>Confirmación de la IP del host (debe ser única)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>IP del host en el dispositivo:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>Nueva IP del host</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>Máscara de red en el dispositivo:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>Nueva máscara de red</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>Puerta de enlace en el dispositivo:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>Nueva puerta de enlace</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>Confirmación del ID BACnet (debe ser único)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>ID BACnet en el dispositivo:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>Nuevo ID BACnet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>¡El nombre de host no puede estar vacío!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Máscara de red no válida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Dirección IP de la puerta de enlace no válida</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuración de IP/puerta de enlace incorrecta</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>¡Debe asignar un número de ID de dispositivo BACnet único!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>ID de dispositivo BACnet no válido: debe ser un número entero de 0 a %1.</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>Configurar por red</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> Salir </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Usar los certificados actuales</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Usar los certificados anteriores</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Conectar </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>Actualizar certificados</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>Se usa el conjunto de certificados anterior; es necesario renovarlo al conjunto de certificados actual.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Actualizar contraseña</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>Actualizar la contraseña del dispositivo a la contraseña actual configurada en el sistema</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> Detectar </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Parpadear</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Guardar </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> Reiniciar </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>Reinicio rápido del programa</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>Reiniciar sistema</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>Reinicia el sistema; es lento y tarda medio minuto</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>Actualización de fábrica</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> Configuración por plantilla </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Leer configuración</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>Estado de IO</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>Consultar los módulos del dispositivo</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>Escanear bus</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>Valores de IO</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>Configuración del módulo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>Restaurar al estado inicial de fábrica</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>Configuración de IO</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leer todo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>Guardar lista de SP</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>Exporta toda la lista de SP a un archivo.</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>DIO</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Enumeración</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>Información de soporte técnico</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>Script en el dispositivo</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>Consultar los scripts del dispositivo</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>Aplicar al dispositivo</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>Número de temporizadores globales</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>Número de variables globales</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>Hilos de script</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>Añadir un nuevo hilo de script Lua</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Modificar el script Lua o el tamaño de pila</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>Eliminar el hilo de script seleccionado</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Tamaño de pila</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Disparadores</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>Scripts de disparador</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>Añadir un nuevo script de disparador</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>Editar el script de disparador seleccionado</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>Eliminar el disparador seleccionado</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>Contenido del script</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>Eventos de disparo</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>Añadir un evento de disparo</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>Editar un evento de disparo</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>Eliminar el evento de disparo seleccionado</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>Tipo de SP</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>Dirección del módulo</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>Índice de SP</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>Configurar %1 por red</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>Configurar %1 (GBK) por red</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>Exportar la configuración del dispositivo a una plantilla</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>Importar la configuración desde una plantilla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> no obtuvo respuesta.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>La consulta de categorías del dispositivo</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>La consulta de la categoría %1, subcategoría %2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>La consulta de la categoría %1, subcategoría %2, tipo %3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>La consulta del número de estados de ejecución</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>La lectura del estado de ejecución</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>Leyendo la configuración del dispositivo...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>El dispositivo devolvió datos JSON con formato incorrecto</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>Indique el nombre del archivo de configuración que se guardará</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>Archivo de configuración del dispositivo (*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>No se puede abrir el archivo para escribir.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>Seleccionar archivo de plantilla JSON</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>Archivos de plantilla (*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>Enviando la configuración del dispositivo...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>¡Plantilla de configuración aplicada!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>Un registro de usuario SNMP v3 tiene %1 bytes.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Otra solicitud sigue esperando su respuesta.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>Añadir usuario SNMP v3: sin respuesta.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>Añadir usuario SNMP v3 devolvió el código de error %1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>Añadir usuario SNMP v3</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>Borrar usuarios SNMP v3: sin respuesta.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>Borrar usuarios SNMP v3 devolvió el código de error %1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>Borrar usuarios SNMP v3</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>Enviando el correo electrónico, espere como máximo 2 minutos...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Error en la longitud de los datos devueltos.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>Enviar correo de prueba devolvió datos demasiado largos.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>Enviar correo de prueba devolvió el código de error %1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>Enviar correo de prueba: sin respuesta.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>Enviar correo de prueba</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>Renovar certificado %1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>Renovar certificado %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>Renovar certificado %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>Tras renovar a los certificados actuales, el dispositivo se desconectará. Se perderán todos los cambios no guardados. ¿Continuar? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>Renovando los certificados de configuración...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>Aplicar certificados nuevos: sin respuesta.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>Aplicar certificados nuevos devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>Aplicar certificados nuevos</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>Aún no se ha establecido la contraseña que usan todos los dispositivos del proyecto actual. Establézcala en el menú Sistema de la ventana principal.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>La contraseña actual supera los %1 bytes, algo que un dispositivo no admite.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>¿Cambiar la contraseña del dispositivo por la contraseña actualmente en uso? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>Cambiar contraseña: sin respuesta.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>Cambiar contraseña devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>Seleccionar archivo de actualización</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>Archivos IOS (*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>El archivo de actualización %1 supera los %2 MiB.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>El archivo de actualización %1 está vacío.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>Enviando el archivo IOS al dispositivo...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>Enviar bloque %1 del archivo de actualización: sin respuesta.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>Enviar bloque %1 del archivo de actualización devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>Enviar bloque %1 del archivo de actualización</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>Verificando el archivo IOS...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>Archivo de actualización enviado al dispositivo; reinícielo para aplicarlo.</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>Verificación del archivo de actualización: sin respuesta.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>Falló la verificación del archivo de actualización; se cancela.</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>La verificación del archivo de actualización devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>Verificación del archivo de actualización</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>No se ha configurado el sitio de actualización en línea (Config/UpdateSite en quorin.ini).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>Contactando con el sitio de actualización...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>Consulta de actualizaciones: sin respuesta.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>La consulta de actualizaciones devolvió el código de error %1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>Consulta de actualizaciones</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>Normalmente no es necesario actualizar el producto si funciona correctamente. Las actualizaciones en línea son una operación arriesgada y pueden dejar el dispositivo inutilizable. Continúe con la actualización solo si ha recibido una notificación nuestra o ya se ha comunicado con nuestro equipo de soporte técnico por correo electrónico.<byte value="xd"/>
Se actualizarán %1 partes; la información del fabricante es:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>Descargando la parte %1...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>Descarga de la parte %1: ¡sin respuesta!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>La descarga de la parte %1 devolvió el código de error %2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>Descarga de la parte %1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>¡Falló la descarga del archivo %2 de la parte %1!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>Aplicando las actualizaciones...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>Aplicación de las actualizaciones: ¡sin respuesta!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>La aplicación de las actualizaciones devolvió el código de error %1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>Aplicación de las actualizaciones</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>Actualizaciones aplicadas al dispositivo; reinícielo para que surtan efecto.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Actualización de la configuración: %1 correctas, %2 fallidas.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configuración del dispositivo guardada.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>Guardar configuración devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>Guardar configuración: sin respuesta.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuración del dispositivo guardada; reiniciando.</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>El sistema del dispositivo se está reiniciando; espere al menos 1 minuto.</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Detener parpadeo</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>Iniciar/detener el parpadeo del dispositivo devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>Iniciar/detener el parpadeo del dispositivo: sin respuesta.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Disparo por cambio de valor</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>Disparo por cambio de alarma</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>Disparo por umbral</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, Umbral alto: %1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, Umbral bajo: %1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>El diálogo se está cerrando.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>Máximo de hilos Lua fijos: %1<byte value="xd"/>
Máximo de disparadores: %2<byte value="xd"/>
Máximo de condiciones: %3<byte value="xd"/>
Hilos Lua habilitados: %4<byte value="xd"/>
Disparadores habilitados: %5<byte value="xd"/>
Condiciones de disparo habilitadas: %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>Leyendo los scripts del dispositivo...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>Se alcanzó el límite máximo de scripts; no se pueden añadir más.</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>¿Eliminar el script %1?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>Se alcanzó el límite máximo de disparadores; no se pueden añadir más.</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>¿Eliminar el disparador %1?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>Solo se pueden editar las condiciones DIO y AIO.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>¿Eliminar la condición seleccionada del disparador %1?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>Escribiendo los scripts en el dispositivo...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>Consultar la configuración JSON del dispositivo</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>El dispositivo indica una configuración de %1 bytes, más de los %2 bytes que lee esta herramienta.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>Leer el bloque %1 de la configuración JSON del dispositivo</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> devolvió %1 bytes de datos; se pidieron %2.</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>Enviar el bloque %1 de la configuración JSON del dispositivo</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>Aplicar la configuración JSON del dispositivo</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>Leer el bloque %2 del archivo del script fijo %1</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>Leer el bloque %2 del archivo del script de disparador %1</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> no leído: un script contiene como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>Leer la configuración de scripts del dispositivo</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>Leer el tamaño de pila del script fijo %1</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>Leer eventos de disparo (inicio %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>Escribir el bloque %2 del archivo del script fijo %1</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>Escribir el bloque %2 del archivo del script de disparador %1</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>disparador %1 (%2 condiciones)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>No se escribieron las condiciones de los disparadores sin script: %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>El dispositivo admite como máximo %1 condiciones de disparo; no escritas: %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>Escribir el tamaño de pila del script fijo %1</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>Escribir condición de disparo (%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>Escribir la configuración de scripts</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>Leer archivo de configuración (%1): el bloque %2 contiene %3 bytes; se esperaban 512.</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>No se puede abrir el archivo de certificado %1.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>El archivo de certificado %1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1 no es un certificado PEM.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1 no es una clave privada PEM.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>La clave de servidor %1 no corresponde al certificado de servidor %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) ajustes: sin respuesta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) ajustes devolvió el código de error %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) textos de enumeración: sin respuesta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) textos de enumeración devolvió el código de error %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) todos los valores: sin respuesta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) todos los valores devolvió el código de error %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) valor del ajuste (%4): sin respuesta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) valor del ajuste (%4) devolvió el código de error %5.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>Leyendo la configuración del módulo %1...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>No se leyeron todos los ajustes de %1. Léalos primero con &quot;Leer todo&quot;.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>Activar el indicador de guardado del módulo (%1) devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>Activar el indicador de guardado del módulo (%1): sin respuesta.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>Error al escribir la configuración de %1.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>Nombre del archivo de lista de SP que se guardará</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>Archivo de lista de SP (*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>¡No se puede abrir el archivo %1 para guardar!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>Consultar la lista de módulos devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>Consultar la lista de módulos: sin respuesta.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>Consultar el módulo %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>Consultar la información del módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>Configuración del módulo %1</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>Comando de reinicialización del módulo %1 ejecutado correctamente.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>Reinicializar el módulo %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>Reinicializar el módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>El módulo de script %1 se reinició correctamente.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>¡Error al reiniciar el módulo de script %1!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Leyendo la configuración del dispositivo...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>Obtener el número de elementos del módulo %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>Obtener el número de elementos del módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Aplicando los cambios de configuración...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>Error al cambiar los elementos de configuración %2 del módulo %1.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>Consultar el valor de IO(%2) del módulo %1 devolvió el código de error %3.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>Consultar el valor de IO(%2) del módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>Leer archivo de configuración (%1): sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>Leer archivo de configuración (%1) devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>Leer información del archivo (%1): sin respuesta.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>Leer información del archivo (%1) devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configuración principal</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Cambiar la categoría actual del dispositivo devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Cambiar la categoría actual del dispositivo: sin respuesta.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configuración ha cambiado. Seleccione Sí para guardar o No para descartar.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>No se completó la lectura de todos los textos.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Leer elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Leer elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Leer textos de enumeración del elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Leer textos de enumeración del elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Leer valor del elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Leer valor del elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Leer información del archivo del elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Leer información del archivo del elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>Leer elemento de configuración %2 del módulo %1 devolvió el código de error %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>Leer elemento de configuración %2 del módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>Leer textos de enumeración del elemento de configuración %2 del módulo %1 devolvió el código de error %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>Leer textos de enumeración del elemento de configuración %2 del módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>Leer valor del elemento de configuración %2 del módulo %1 devolvió el código de error %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>Leer valor del elemento de configuración %2 del módulo %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Cambiar la categoría actual del dispositivo</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>Cambiar la categoría actual del dispositivo: el dispositivo confirmó la categoría %1 en lugar de %2.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Leer elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Leer textos de enumeración del elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Leer valor del elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Leer información del archivo del elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>Leídos %1 de %2 elementos.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) ajustes</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) textos de enumeración</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) todos los valores</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>Leer dir.(%1) tipo(%2) SP(%3) valor del ajuste (%4)</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>Los módulos tienen %1 puntos %2 en total, pero los números de SP solo llegan hasta 65535. No se leyó nada.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>El dispositivo dejó de responder. No se leyeron los ajustes de %1.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>No se leyeron los ajustes de %1.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>Activar el indicador de guardado del módulo (%1)</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>Consultar la lista de módulos</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>Consultar la información del módulo %1</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>Reinicializar el módulo %1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>Obtener el número de elementos del módulo %1</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>Consultar el valor de IO(%2) del módulo %1</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>Guardar y reiniciar rápidamente</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>Reiniciar sistema</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>Iniciar/detener el parpadeo del dispositivo</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>Estos scripts contienen caracteres que la codificación de texto del dispositivo no puede representar: %1. No se escribió nada.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>Leer elemento de configuración %2 del módulo %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>Leer textos de enumeración del elemento de configuración %2 del módulo %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>Leer valor del elemento de configuración %2 del módulo %1</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> no leído: los scripts de una consulta contienen como máximo %1 bytes en total, y no se leyó ningún script posterior.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>hilo %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>disparador %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>No se escribió la configuración de scripts: el dispositivo conserva sus recuentos anteriores.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>Leer archivo de configuración (%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>Leer información del archivo (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>Error al leer el archivo del dispositivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>¡No se puede abrir el archivo %1 para guardar!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>No se pudieron escribir todos los datos en el archivo %1. Escritos: %2 bytes, esperados: %3 bytes</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>¡No se puede cargar el archivo %1!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>El archivo %1 es demasiado grande para el dispositivo: %2 bytes, como máximo %3 bytes.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>No se pudieron leer todos los datos del archivo %1. Leídos: %2 bytes, esperados: %3 bytes</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>No se puede escribir un archivo vacío en el dispositivo; no se ha enviado nada.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>Llegaron %1 de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Hilo Lua</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Tamaño de pila</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>Script de disparador</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>Script de hilo fijo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>El tamaño de pila debe ser un número entero de 1 a 2147483647.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>Condición de disparo</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>Tipo de SP</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>DIO</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>Module address(0 if main)</source>
        <translation>Dirección del módulo (0 para el principal)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>Índice de SP (empieza en 1)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>Condición de disparo DIO</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Disparo por cambio de valor</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>Disparo por cambio de nivel de aviso</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>Condición de disparo AIO</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>Disparo al cruzar el umbral</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>Condición de disparo del disparador %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>La dirección del módulo debe ser un número entero de 0 a 65535.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>El índice de SP debe ser un número entero de 1 a 65535.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>Los valores de umbral deben ser números finitos.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>¡El umbral alto debe ser mayor que el bajo!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>Establecer contraseña de seguridad</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>¡Se requiere una contraseña!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>¡Las contraseñas introducidas no coinciden!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>Herramienta de configuración de dispositivos</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>Búsqueda por difusión</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sincronizar hora</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>Añadir un grupo de dispositivos</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>Editar el nombre del grupo</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>Eliminar el grupo actual</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>Versión de configuración</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>Fecha IOS</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>Hora del dispositivo</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Configuración del puerto serie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Velocidad (baudios)</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>8 data bits, 1 stop bits, No parity</source>
        <translation>8 bits de datos, 1 bit de parada, sin paridad</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Leer configuración</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>Modo de configuración</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>Acerca de quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>Configurar por red</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>Configurar por COM</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII a archivo binario</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>Utilidad de token XOAUTH2</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>Habilitar una dirección IPv6 manual</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>Dirección IPv6 manual</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>Longitud del prefijo IPv6</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>Puerta de enlace IPv6 manual</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manual</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>Habilitar IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>Habilitar DHCP IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Habilitar DNS por DHCP IPv4</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>Dirección IPv4 del host</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>Servidor DNS IPv4</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>Habilitar sincronización horaria por NTP</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>Puerto NTP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Habilitar Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Puerto Modbus TCP (502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modo Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP del servidor Modbus TCP en modo cliente</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Tiempo de inactividad de Modbus TCP (minutos)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>Habilitar BACnet</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>ID de dispositivo BACnet</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>Intervalo de informe (segundos)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>Paquete de CA de confianza</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>Habilitar IFTTT</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>Clave de IFTTT WebHooks</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>Subversión de hardware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>Subversión de software</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Fecha del firmware</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Puerto de configuración seguro (volver a buscar tras el cambio)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>Número de licencias de script</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>Método de ajuste del estado de DO al encender</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>Valor predeterminado de DO1</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>Valor predeterminado de DO2</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>Valor predeterminado de DO3</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>Valor predeterminado de DO4</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>Conversión lineal AI1</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>Conversión lineal AI2</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>Conversión lineal AI3</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>Conversión lineal AI4</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>Conversión lineal AI5</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>Conversión lineal AI6</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>Conversión lineal AI7</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>Conversión lineal AI8</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>LED de estado para el tipo de centro</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>Servidor del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>Puerto del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>Clave de comunicación del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>Tipo de conexión del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>Forzar verificación de CA del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tipo de verificación TLS del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>Archivo de CA raíz del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>Certificado de cliente del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Archivo de clave de cliente del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>Contraseña del archivo de clave del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>Comentario de ubicación del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>Servidor del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>Puerto del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>Clave de comunicación del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>Tipo de conexión del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>Forzar verificación de CA del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tipo de verificación TLS del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>Archivo de CA raíz del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>Certificado de cliente del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Archivo de clave de cliente del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>Contraseña del archivo de clave del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>Comentario de ubicación del centro TCP 2</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>Habilitar SNMP</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>Descripción del sistema</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>Ubicación del sistema</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv4 de solo lectura</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv4 de lectura/escritura</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv6 de solo lectura</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Comunidad SNMP v1/v2 IPv6 de lectura/escritura</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>Usuarios SNMP v3</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>Archivo de configuración SNMP (solo expertos)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>Habilitar trap SNMP</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>Habilitar traps SNMP periódicos</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>Versión de trap SNMP</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Host de trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>Comunidad de trap SNMP v2c</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>Nombre de seguridad de trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Modo de autenticación de trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Contraseña de autenticación de trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Modo de privacidad de trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>Contraseña de privacidad de trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>ID de motor del receptor de trap SNMP v3</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>Usar SNMP inform para los eventos</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>Tiempo de espera de SNMP inform (segundos)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>Número de reintentos de SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>Ciclos de SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Periodo de aplazamiento de SNMP inform (minutos)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>Modo COM</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>Intervalo entre caracteres (ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>Pila del hilo de script COM</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>Habilitar notificaciones por correo electrónico</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Máximo de correos enviados por día (0 = sin límite)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>Intervalo de envío de correo (minutos)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>Habilitar informe diario por correo</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>Hora de envío del correo diario</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Puerto SMTP</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>Nombre de usuario del remitente</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>Contraseña del remitente</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>Habilitar SASL</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>Habilitar SSL para SMTP</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>Forzar verificación SSL del par</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>URL del proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>Usuario de autenticación del proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>Contraseña de autenticación del proxy</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>Número de reenvíos del correo de evento</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervalo de reenvío del correo de evento (minutos)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>Prueba de correo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>Tipo de centro MQTT</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>Versión de MQTT</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>Tiempo de keep-alive (s)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>Sesión limpia (clean session)</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Publicación retenida (no admitida por la mayoría de las nubes)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Habilitar opción will</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>QoS del will</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Retain del will</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Tema del will</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>Forzar verificación de CA</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>Tipo de CA</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>Archivo de CA raíz</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Certificado de cliente</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Clave de cliente</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>Contraseña del archivo de clave</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>Ruta de WebSocket</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>Tiempo de espera de publicación (s)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>IP o dominio del centro</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Prefijo del tema</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>Sufijo del tema</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>Formato de los datos del informe</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>Centro IoT</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>Modo de autenticación</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>Clave de acceso compartida</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>Enviar datos de propiedades</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>Enviar datos del gemelo</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Punto de conexión</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>Nombre del objeto (thing)</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>Enviar datos de sombra</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Centro IoT Tuya</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>Puerto (predeterminado 8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID del producto</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>Secreto del dispositivo</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>IP del servidor Home Assistant</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID del nodo</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Nombre del nodo</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>Nombre del SP (punto de supervisión)</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP habilitado</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>Controlable</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>Habilitar registro de datos</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>Valor de aviso</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>Nivel de aviso</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>Método de aviso</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>Retardo del aviso (s)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>Habilitar bloqueo temporal</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>Valor de bloqueo</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>Tiempo de bloqueo (s)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>Descripción de D0</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>Descripción de D1</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mensaje de alarma</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>Nombre del evento IFTTT</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>Precisión del valor</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>Unidad del valor</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>Umbral de variación para informar (0 = desactivado)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>Sin envío periódico de datos</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>Tipo de aviso</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>Retardo del aviso (segundos)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>Banda de histéresis</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>Habilitar aviso de nivel 1</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>Umbral alto del aviso de nivel 1</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>Umbral bajo del aviso de nivel 1</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>Habilitar aviso de nivel 2</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>Umbral alto del aviso de nivel 2</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>Umbral bajo del aviso de nivel 2</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>Habilitar aviso de nivel 3</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>Umbral alto del aviso de nivel 3</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>Umbral bajo del aviso de nivel 3</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>Mensaje de aviso de nivel 1 (umbral alto)</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>Mensaje de aviso de nivel 1 (umbral bajo)</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 2 (umbral alto)</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 2 (umbral bajo)</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 3 (umbral alto)</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Mensaje de alarma de nivel 3 (umbral bajo)</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>Valores de enumeración</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>Configuración del centro IoT 1</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>Configuración del centro IoT 2</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>Configuración del centro VEK</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>Configuración SNMP</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>Configuración de notificaciones por correo</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>Configuración COM1 (RS485)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Eliminar seleccionados</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>Eliminar todos del grupo</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>Es necesario configurar los certificados antes de la configuración por red.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>No se puede enlazar IPv6/UDP al puerto %1; puede que ya exista otra instancia.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Error al enlazar UDP a %1:%2; puede que exista otra instancia o que la IP haya cambiado.<byte value="xd"/>
Si la IP ha cambiado, seleccione Sí para cambiar la interfaz de red. De lo contrario, seleccione No para salir.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>La nueva configuración se aplicará tras reiniciar el programa.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Herramienta de configuración de dispositivos Talvoran V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>Esta versión del dispositivo no se puede configurar con esta herramienta.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>Dispositivo nuevo.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>La diferencia horaria del dispositivo es demasiado grande; puede que la batería esté agotada.<byte value="xd"/>
Sustituya la batería o sincronice de nuevo la hora antes de configurar.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>Usa la contraseña predeterminada de fábrica.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>Usa los certificados anteriores.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>Usa la contraseña anterior.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>El certificado de configuración no es el nuestro.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Parpadear</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Detener parpadeo</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>Espere a que termine la búsqueda o el comando.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>¿Eliminar el dispositivo %1?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>¿Eliminar todos los dispositivos de este grupo?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>La hora local se ha sincronizado con el dispositivo</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>La sincronización horaria no obtuvo respuesta; busque de nuevo o el dispositivo necesita una actualización.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>No se puede escuchar en %1:%2; la próxima búsqueda lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Añadir un grupo bajo «%1»</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>Modificar grupo </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>¡Tiene subgrupos, no se puede eliminar!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>La lista de dispositivos de este grupo no está vacía, ¡no se puede eliminar!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirme, por favor</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>¿Eliminar el grupo %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>Esta función no forma parte de esta compilación.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>El dispositivo devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Este tipo de dispositivo no requiere configuración IP; solo se transfiere el certificado de configuración. Haga clic en Sí para inicializar el dispositivo o en No para cancelar.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>Cargando la CA de configuración...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Error al cargar la CA de configuración en el dispositivo; ¡configuración cancelada!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>Cargando el certificado de configuración...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Error al cargar el certificado de configuración en el dispositivo; ¡configuración cancelada!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>Cargando la clave de configuración...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Error al cargar la clave de configuración en el dispositivo; ¡configuración cancelada!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Actualizando la configuración de red e iniciando la configuración TLS...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>¡La configuración inicial del dispositivo ha fallado!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>No se puede abrir el puerto serie; puede que otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>No se detecta ningún dispositivo válido.</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>No se puede entrar en el modo de configuración.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Esta versión del dispositivo no se puede configurar con esta herramienta.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>Error al consultar la versión del dispositivo.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>La configuración devolvió un error (elementos).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuración del dispositivo guardada; reiniciando.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configuración del dispositivo guardada.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>No hay respuesta al comando de reinicio.</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>No hay respuesta al comando de guardar la configuración.</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>El archivo %1 es demasiado grande para el dispositivo: %2 bytes, como máximo %3 bytes.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configuración principal</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Cambiar la categoría actual del dispositivo devolvió el código de error %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Cambiar la categoría actual del dispositivo: sin respuesta.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configuración ha cambiado. Seleccione Sí para guardar o No para descartar.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Actualización de la configuración: %1 correctas, %2 fallidas.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Leyendo la configuración del dispositivo...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>No se completó la lectura de todos los textos.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Aplicando los cambios de configuración...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Leer elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Leer elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Leer textos de enumeración del elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Leer textos de enumeración del elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Leer valor del elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Leer valor del elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Leer información del archivo del elemento de configuración %1: sin respuesta.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Leer información del archivo del elemento de configuración %1 devolvió el código de error %2.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Cambiar la categoría actual del dispositivo</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Leer elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Leer textos de enumeración del elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Leer valor del elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Leer información del archivo del elemento de configuración %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>Leídos %1 de %2 elementos.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>El dispositivo solicita iniciar sesión: ¡rellene el campo Usuario!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>Añadir dispositivo manualmente</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(se usa primero)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Usar los certificados actuales</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Usar los certificados anteriores</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>¡Se necesita una dirección IP!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>Dirección IPv6 %1 no válida.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>La dirección de enlace local %1 necesita su interfaz tras &quot;%&quot;, p. ej. %1%eth0.</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>Dirección IPv4 %1 no válida.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>No se puede conectar con %1:%2.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>No se puede iniciar sesión en %1:%2; ¡la contraseña puede ser incorrecta!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>El resultado del inicio de sesión del dispositivo es demasiado corto (%1 bytes; se esperaban %2).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>Consultar información del dispositivo</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>Modificar configuración</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>Modificar la configuración de %1</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configuración inicial de un dispositivo nuevo</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar la red y cargar los certificados de configuración</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>Usar el DNS obtenido por DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Asignación manual</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP del host</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP de la puerta de enlace</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP del servidor DNS</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Máscara de red no válida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Dirección IP de la puerta de enlace no válida</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuración de IP/puerta de enlace incorrecta</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Dirección IP de DNS no válida</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>La URL de redirección no es válida.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>Puerto local de la URL de redirección incorrecto</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>No se puede escuchar en %1</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>Error en la solicitud de red: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>La URL de redirección debe empezar por http://</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>El host de la URL de redirección debe ser 127.0.0.1 o localhost</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>La URL de redirección no debe tener ruta</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>El navegador volvió sin el estado (state) de esta solicitud.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>El navegador volvió con un estado (state) incorrecto: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>El proveedor rechazó la autorización: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>El navegador volvió sin código de autorización.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>Sin respuesta del navegador en %1 minutos; se detuvo la autorización.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>el punto de conexión del token no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>La respuesta del punto de conexión del token no es JSON.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>La respuesta del punto de conexión del token no contiene «refresh_token».</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>¡El ID de cliente no puede estar vacío!</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>RequestFailure</name>
    <message>
        <source>%1 was not sent. %2</source>
        <translation>%1: la solicitud no se envió. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1: respuesta demasiado corta (%2 bytes, se esperaban %3).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>Seleccionar la interfaz de red</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>Seleccionar zona horaria</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>buscar ciudad</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>Desfase UTC</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>Debe seleccionar una ciudad.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>El certificado %1 no existe o no se puede abrir.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>Certificado %1 no válido.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>La clave privada %1 no existe o no se puede abrir.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>Clave privada %1 no válida.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1 no válida.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>No se puede conectar a %1:%2</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>No se puede conectar a %1:%2 ni a %3:%4</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>Asegúrese de que la IP del dispositivo y la IP del host estén en la misma subred.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Otra solicitud sigue esperando su respuesta.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>La sesión no está conectada.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>El dispositivo aún no ha aceptado el inicio de sesión.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>La solicitud es más larga de lo que admite una trama.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>Clase de solicitud desconocida.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>La conexión terminó durante la solicitud.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>Contraseña incorrecta; ¡no se pudo conectar!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Error en la longitud de los datos devueltos.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>La sesión se está cerrando.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>El dispositivo rechazó la conexión: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>Añadir usuario SNMP v3</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>Derechos: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>noAuthNoPriv</source>
        <translation>noAuthNoPriv</translation>
    </message>
    <message>
        <source>authNoPriv</source>
        <translation>authNoPriv</translation>
    </message>
    <message>
        <source>authPriv</source>
        <translation>authPriv</translation>
    </message>
    <message>
        <source>Authen configure</source>
        <translation>Configuración de autenticación</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>Método de hash</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>SHA512</source>
        <translation>SHA512</translation>
    </message>
    <message>
        <source>SHA384</source>
        <translation>SHA384</translation>
    </message>
    <message>
        <source>SHA256</source>
        <translation>SHA256</translation>
    </message>
    <message>
        <source>SHA224</source>
        <translation>SHA224</translation>
    </message>
    <message>
        <source>Authen password(8 char minimum)</source>
        <translation>Contraseña de autenticación (mínimo 8 caracteres)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>Configuración de privacidad</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>Privacy password(8 char minimum)</source>
        <translation>Contraseña de privacidad (mínimo 8 caracteres)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>¡El nombre de usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>¡El nombre de usuario es demasiado largo; como máximo 31 bytes en UTF-8!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>¡El nombre de usuario no puede contener &apos;,&apos; ni &apos;;&apos;!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>¡La contraseña de autenticación debe tener al menos 8 caracteres!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>¡La contraseña de autenticación es demasiado larga; como máximo 63 bytes en UTF-8!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>¡La contraseña de privacidad debe tener al menos 8 caracteres!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>¡La contraseña de privacidad es demasiado larga; como máximo 63 bytes en UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>Certificados actuales</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>CA raíz: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>Certificado de servidor de configuración de dispositivos:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>Clave de servidor de configuración de dispositivos: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>Certificado de cliente de gestión: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>Clave de cliente de gestión: </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>Marcar como obsoletos</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>Certificados anteriores</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Configuración predeterminada</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Para facilitar la gestión de varios dispositivos, establezca aquí una contraseña común para todos los dispositivos, distinta de la contraseña de fábrica.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Por motivos de seguridad, no debe seguir usando la contraseña de fábrica del dispositivo</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Una contraseña de dispositivo puede tener como máximo %1 bytes en UTF-8.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>El archivo de certificado %1 no existe o no se puede abrir</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>Archivo de certificado no válido</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>Seleccione el archivo de CA</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificados (*pem);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>Seleccione el archivo de certificado</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>Seleccione el archivo de clave</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>Archivo de clave (*key);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificado (*pem);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>Archivo de CA (*pem);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Información del certificado</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>Grupo de dispositivos</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>ID del grupo de dispositivos: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>¡Se requiere el nombre del grupo!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>TxtFileProc</name>
    <message>
        <source>File in device</source>
        <translation>Archivo en el dispositivo</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>Leer para ver</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Leer y exportar</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>Actualizar desde el editor</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Actualizar desde archivo</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nombre del archivo para guardar</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nombre del archivo para cargar</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>Prueba de correo</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Antes de realizar una prueba de correo, asegúrese de que la configuración de correo se ha guardado y de que el dispositivo se ha reiniciado, ya que esa configuración solo se carga una vez al iniciar el dispositivo. Para enviar los correos se usa la última configuración guardada.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>Contenido del correo</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Este es un correo de prueba.
Para evitar que se considere spam, puede que tenga que alargar el correo, pero la longitud máxima es de 256 bytes.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Este es un correo de prueba de un dispositivo Talvoran</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>Resultado del envío</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>¡No es una configuración por red!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Haga clic en el botón de la derecha para probar el envío de un correo.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Esta función solo se puede ejecutar en el modo de configuración por red.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>VEKOneConfig</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>No leído del dispositivo</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Dirección IP no válida.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>Máscara de red no válida.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>IP de la puerta de enlace no válida.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Configuración no válida: la dirección IP y la puerta de enlace no están en la misma red.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, máscara: %u.%u.%u.%u, puerta de enlace: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>Gestión de usuarios SNMP v3</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>Añadir un usuario SNMP v3</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>¡No se pueden añadir más de 5 usuarios!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>¡No es una configuración por red!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>El dispositivo no pudo añadir el usuario SNMP v3. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>¿Eliminar todos los usuarios SNMP v3? Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>El dispositivo no pudo borrar los usuarios SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Esta propiedad solo se puede modificar en el modo de configuración por red.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>Utilidad de token OAuth2</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>Proveedor de correo OAuth2</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (personal)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>ID de inquilino de Outlook</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Secreto de cliente</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>URL de redirección autorizada</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>Obtener token de actualización</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>Token de actualización</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>No se puede escribir en el archivo: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>La escritura del archivo está incompleta.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configuración inicial de un dispositivo nuevo</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar la red y cargar los certificados de configuración</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>Habilitar IPv4</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Configuración IPv4</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>Usar el DNS obtenido por DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Asignación manual</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP del host</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP de la puerta de enlace</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP del servidor DNS</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Habilitar una dirección IPv6 manual
(En la mayoría de los casos no es necesario configurar manualmente una dirección IPv6)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Longitud del prefijo</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>No se puede guardar el archivo %1; asegúrese de tener permiso de escritura en el directorio.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>Longitud de prefijo IPv6 no válida</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>Dirección IPv6 no válida</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>Dirección IPv6 de la puerta de enlace no válida</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>Dirección IPv6 de DNS no válida</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Máscara de red no válida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Dirección IP de la puerta de enlace no válida</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuración de IP/puerta de enlace incorrecta</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Dirección IP de DNS no válida</translation>
    </message>
</context>
</TS>
