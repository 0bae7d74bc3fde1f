<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <location filename="../../forms/Ascii2bin.ui" line="+14"/>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII para ficheiro binário</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save to Bin file</source>
        <translation>Guardar como ficheiro binário</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../../src/tools/Ascii2bin.cpp" line="+41"/>
        <source>Please set save file name</source>
        <translation>Indique o nome do ficheiro a guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All file(*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot create file: %1</source>
        <translation>Não é possível criar o ficheiro: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File saved.</source>
        <translation>Ficheiro guardado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Não foi possível guardar o ficheiro completo. Escritos: %1 bytes, esperados: %2 bytes</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <location filename="../../forms/BinFileProc.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Read and export</source>
        <translation>Ler e exportar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Atualizar a partir de arquivo</translation>
    </message>
    <message>
        <location filename="../../src/editors/BinFileProc.cpp" line="+47"/>
        <source>File name to save</source>
        <translation>Nome do arquivo para salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>Any file (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Nome do arquivo para carregar</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <location filename="../../forms/CertInfo.ui" line="+14"/>
        <source>Certificate file information</source>
        <translation>Informações do arquivo de certificado</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <location filename="../../src/editors/FileTransferChannel.cpp" line="+90"/>
        <source>Read device file failed.</source>
        <translation>Falha ao ler o arquivo do dispositivo.</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Cannot open file %1 to save!</source>
        <translation>Não é possível abrir o arquivo %1 para salvar!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Falha ao gravar todos os dados no arquivo %1. Gravados: %2 bytes, esperados: %3 bytes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed to save file %1: %2</source>
        <translation>Falha ao salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot load file %1!</source>
        <translation>Não é possível carregar o arquivo %1!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>O arquivo %1 é grande demais para o dispositivo: %2 bytes, no máximo %3 bytes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Falha ao ler todos os dados do arquivo %1. Lidos: %2 bytes, esperados: %3 bytes</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <location filename="../../forms/InitPassword.ui" line="+14"/>
        <source>Set security password</source>
        <translation>Definir senha de segurança</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Repeat password</source>
        <translation>Repita a senha</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Senha obrigatória!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password input is different!</source>
        <translation>As senhas digitadas são diferentes!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../../forms/Login.ui" line="+14"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/core/Login.cpp" line="+29"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password error!</source>
        <translation>Senha incorreta!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/MainWindow.ui" line="+6"/>
        <source>Device configuration tool</source>
        <translation>Ferramenta de configuração de dispositivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast Search</source>
        <translation>Pesquisa por broadcast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Remover</translation>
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
        <translation>Configuração inicial</translation>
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
        <translation>Adicionar um grupo de dispositivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit the group name</source>
        <translation>Editar o nome do grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete current group</source>
        <translation>Excluir o grupo atual</translation>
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
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>configure version</source>
        <translation>Versão de configuração</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IOS date</source>
        <translation>Data IOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>device time</source>
        <translation>Hora do dispositivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial port settings</source>
        <translation>Configurações da porta serial</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+160"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="-44"/>
        <source>Baud</source>
        <translation>Taxa de transmissão (baud)</translation>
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
        <translation>8 bits de dados, 1 bit de parada, sem paridade</translation>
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
        <translation>Usuário</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+47"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read configure</source>
        <translation>Ler configuração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure mode</source>
        <translation>Modo de configuração</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tool</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About quorin</source>
        <translation>Sobre o quorin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via network</source>
        <translation>Configurar pela rede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via COM</source>
        <translation>Configurar pela COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII para arquivo binário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XOAUTH2 token utility</source>
        <translation>Utilitário de token XOAUTH2</translation>
    </message>
    <message>
        <location filename="../../src/core/ItemTranslations.cpp" line="-149"/>
        <source>Host name</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature Unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable a manual IPv6 address</source>
        <translation>Ativar um endereço IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 address</source>
        <translation>Endereço IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 prefix length</source>
        <translation>Comprimento do prefixo IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 gateway</source>
        <translation>Gateway IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 enable</source>
        <translation>Ativar IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP enable</source>
        <translation>Ativar DHCP IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Ativar DNS via DHCP IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host IPv4 address</source>
        <translation>Endereço IPv4 do host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DNS server</source>
        <translation>Servidor DNS IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable NTP synchronize time</source>
        <translation>Ativar sincronização de hora por NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP port</source>
        <translation>Porta NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Modbus TCP</source>
        <translation>Ativar Modbus TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Tcp port(502)</source>
        <translation>Porta Modbus TCP (502)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP mode</source>
        <translation>Modo Modbus TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP do servidor Modbus TCP no modo cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Tempo limite de inatividade do Modbus TCP (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable BACnet</source>
        <translation>Ativar BACnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BACnet device ID</source>
        <translation>ID do dispositivo BACnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <source>Report interval(seconds)</source>
        <translation>Intervalo de envio (segundos)</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Trusted ca-bundle</source>
        <translation>Pacote de CA confiável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable IFTTT</source>
        <translation>Ativar IFTTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT WebHooks key</source>
        <translation>Chave do IFTTT WebHooks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware version</source>
        <translation>Versão de hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware sub version</source>
        <translation>Subversão de hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software version</source>
        <translation>Versão de software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software sub version</source>
        <translation>Subversão de software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware date</source>
        <translation>Data do firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Porta de configuração segura (pesquisar novamente após a alteração)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script license amount</source>
        <translation>Quantidade de licenças de script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power on DO state set method</source>
        <translation>Método de definição do estado das DO ao ligar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO1 default value</source>
        <translation>Valor padrão de DO1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO2 default value</source>
        <translation>Valor padrão de DO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO3 default value</source>
        <translation>Valor padrão de DO3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO4 default value</source>
        <translation>Valor padrão de DO4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI1 linear convert</source>
        <translation>Conversão linear AI1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI2 linear convert</source>
        <translation>Conversão linear AI2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI3 linear convert</source>
        <translation>Conversão linear AI3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI4 linear convert</source>
        <translation>Conversão linear AI4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI5 linear convert</source>
        <translation>Conversão linear AI5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI6 linear convert</source>
        <translation>Conversão linear AI6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI7 linear convert</source>
        <translation>Conversão linear AI7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI8 linear convert</source>
        <translation>Conversão linear AI8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State led for center type</source>
        <translation>LED de estado para o tipo de centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 server</source>
        <translation>Servidor do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 port</source>
        <translation>Porta do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 comm key</source>
        <translation>Chave de comunicação do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 connect type</source>
        <translation>Tipo de conexão do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 force CA check</source>
        <translation>Forçar verificação de CA do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tipo de verificação TLS do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 root CA file</source>
        <translation>Arquivo de CA raiz do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 client certificate</source>
        <translation>Certificado de cliente do centro TCP 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Arquivo de chave de cliente do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 key file password</source>
        <translation>Senha do arquivo de chave do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 location comment</source>
        <translation>Comentário de localização do centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 server</source>
        <translation>Servidor do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 port</source>
        <translation>Porta do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 comm key</source>
        <translation>Chave de comunicação do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 connect type</source>
        <translation>Tipo de conexão do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 force CA check</source>
        <translation>Forçar verificação de CA do centro TCP 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tipo de verificação TLS do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 root CA file</source>
        <translation>Arquivo de CA raiz do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 client certificate</source>
        <translation>Certificado de cliente do centro TCP 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Arquivo de chave de cliente do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 key file password</source>
        <translation>Senha do arquivo de chave do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 location comment</source>
        <translation>Comentário de localização do centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP</source>
        <translation>Ativar SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System description</source>
        <translation>Descrição do sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System location</source>
        <translation>Localização do sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv4 somente leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv4 de leitura/gravação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv6 somente leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv6 de leitura/gravação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 users</source>
        <translation>Usuários SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure file(Expert only)</source>
        <translation>Arquivo de configuração SNMP (somente especialistas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP trap</source>
        <translation>Ativar trap SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable timely SNMP trap</source>
        <translation>Ativar traps SNMP periódicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap version</source>
        <translation>Versão do trap SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Host de trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v2c trap community</source>
        <translation>Comunidade de trap SNMP v2c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap security name</source>
        <translation>Nome de segurança do trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Modo de autenticação do trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Senha de autenticação do trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Modo de privacidade do trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege password</source>
        <translation>Senha de privacidade do trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>ID do mecanismo do receptor de trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event use SNMP inform</source>
        <translation>Usar SNMP inform para eventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform timeout seconds</source>
        <translation>Tempo limite do SNMP inform (segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform retry times</source>
        <translation>Número de tentativas do SNMP inform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform cycles</source>
        <translation>Ciclos do SNMP inform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Período de adiamento do SNMP inform (minutos)</translation>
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
        <translation>Pilha da thread de script COM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Email notification</source>
        <translation>Ativar notificação por e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Máximo de e-mails enviados por dia (0 = sem limite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send email interval(minutes)</source>
        <translation>Intervalo de envio de e-mail (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable daily Email report</source>
        <translation>Ativar relatório diário por e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send daily email hour</source>
        <translation>Hora de envio do e-mail diário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP port</source>
        <translation>Porta SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender user name</source>
        <translation>Nome de usuário do remetente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender password</source>
        <translation>Senha do remetente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SASL</source>
        <translation>Ativar SASL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SSL for SMTP</source>
        <translation>Ativar SSL para SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force SSL peer verify</source>
        <translation>Forçar verificação SSL do par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy URL</source>
        <translation>URL do proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate user</source>
        <translation>Usuário de autenticação do proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate password</source>
        <translation>Senha de autenticação do proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipients</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event email repeat send times</source>
        <translation>Número de reenvios do e-mail de evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervalo de reenvio do e-mail de evento (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email test</source>
        <translation>Teste de e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT center type</source>
        <translation>Tipo de centro MQTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT version</source>
        <translation>Versão do MQTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep alive time(sec)</source>
        <translation>Tempo de keep-alive (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean session</source>
        <translation>Sessão limpa (clean session)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Publicação retida (não suportada pela maioria das nuvens)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable will option</source>
        <translation>Ativar opção will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will QOS</source>
        <translation>QoS do will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will retain</source>
        <translation>Retain do will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will topic</source>
        <translation>Tópico do will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect type</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force CA check</source>
        <translation>Forçar verificação de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA type</source>
        <translation>Tipo de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root CA file</source>
        <translation>Arquivo de CA raiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client certificate</source>
        <translation>Certificado de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client key</source>
        <translation>Chave de cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key file password</source>
        <translation>Senha do arquivo de chave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Websocket path</source>
        <translation>Caminho do WebSocket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publish timeout(sec)</source>
        <translation>Tempo limite de publicação (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center IP or domain</source>
        <translation>IP ou domínio do centro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Topic prefix</source>
        <translation>Prefixo do tópico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic suffix</source>
        <translation>Sufixo do tópico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report data format</source>
        <translation>Formato dos dados enviados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center</source>
        <translation>Centro IoT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authen mode</source>
        <translation>Modo de autenticação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share access key</source>
        <translation>Chave de acesso compartilhada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send properties data</source>
        <translation>Enviar dados de propriedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send twin data</source>
        <translation>Enviar dados do gêmeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End point</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thing name</source>
        <translation>Nome do thing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send shadow data</source>
        <translation>Enviar dados de sombra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuya IOT Center</source>
        <translation>Centro IoT Tuya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port(Default 8883)</source>
        <translation>Porta (padrão 8883)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device secret</source>
        <translation>Segredo do dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home assistant server IP</source>
        <translation>IP do servidor Home Assistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node ID</source>
        <translation>ID do nó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node name</source>
        <translation>Nome do nó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP(Supervisory point) name</source>
        <translation>Nome do SP (ponto de supervisão)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP enabled</source>
        <translation>SP ativado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can be controlled</source>
        <translation>Controlável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable logging data</source>
        <translation>Ativar registro de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for warn</source>
        <translation>Valor de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level</source>
        <translation>Nível de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn method</source>
        <translation>Método de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay warn time(sec)</source>
        <translation>Atraso do aviso (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable lock a short time</source>
        <translation>Ativar bloqueio temporário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for lock</source>
        <translation>Valor de bloqueio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock time(sec)</source>
        <translation>Tempo de bloqueio (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D0 description</source>
        <translation>Descrição de D0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D1 description</source>
        <translation>Descrição de D1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm message</source>
        <translation>Mensagem de alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT Event name</source>
        <translation>Nome do evento IFTTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value precision</source>
        <translation>Precisão do valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value unit</source>
        <translation>Unidade do valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report delta threshold(0 disable)</source>
        <translation>Limite de variação para envio (0 = desativado)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No timely send data</source>
        <translation>Sem envio periódico de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn type</source>
        <translation>Tipo de aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn delay time(seconds)</source>
        <translation>Atraso do aviso (segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hysteresis band</source>
        <translation>Banda de histerese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 1</source>
        <translation>Ativar aviso de nível 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 high threshold</source>
        <translation>Limite superior do aviso de nível 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 low threshold</source>
        <translation>Limite inferior do aviso de nível 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 2</source>
        <translation>Ativar aviso de nível 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 high threshold</source>
        <translation>Limite superior do aviso de nível 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 low threshold</source>
        <translation>Limite inferior do aviso de nível 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 3</source>
        <translation>Ativar aviso de nível 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 high threshold</source>
        <translation>Limite superior do aviso de nível 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 low threshold</source>
        <translation>Limite inferior do aviso de nível 3</translation>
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
        <translation>Mensagem de aviso de nível 1 (limite superior)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 low warning message</source>
        <translation>Mensagem de aviso de nível 1 (limite inferior)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 2 (limite superior)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 2 (limite inferior)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 3 (limite superior)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 3 (limite inferior)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENUM values</source>
        <translation>Valores de enumeração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic configure</source>
        <translation>Configuração básica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 1 configure</source>
        <translation>Configuração do centro IoT 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 2 configure</source>
        <translation>Configuração do centro IoT 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VEK center configure</source>
        <translation>Configuração do centro VEK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure</source>
        <translation>Configuração SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email notification configure</source>
        <translation>Configuração de notificação por e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM1(RS485) configure</source>
        <translation>Configuração COM1 (RS485)</translation>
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
        <translation>Excluir selecionados</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+230"/>
        <source>Delete all in group</source>
        <translation>Excluir todos do grupo</translation>
    </message>
    <message>
        <location line="-209"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+59"/>
        <source>Certificates need be set before network configuration.</source>
        <translation>É necessário definir os certificados antes da configuração pela rede.</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>Não é possível vincular IPv6/UDP à porta %1; talvez já exista outra instância.</translation>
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
        <translation>Erro</translation>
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
        <translation>Falha ao vincular UDP a %1:%2; talvez exista outra instância ou o IP tenha mudado.<byte value="xd"/>
Se o IP mudou, selecione Sim para trocar a interface de rede. Caso contrário, selecione Não para sair.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>A nova configuração entrará em vigor após reiniciar o programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+32"/>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Talvoran device configure tool V</source>
        <translation>Ferramenta de configuração de dispositivos Talvoran V</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-299"/>
        <source>Device version cannot configure by this tool.</source>
        <translation>Esta versão do dispositivo não pode ser configurada por esta ferramenta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New device.</source>
        <translation>Novo dispositivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>A diferença de hora do dispositivo é grande demais; a bateria pode estar esgotada.<byte value="xd"/>
Substitua a bateria ou sincronize a hora novamente antes de configurar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Using factory default password.</source>
        <translation>Usando a senha padrão de fábrica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous certificates.</source>
        <translation>Usando os certificados anteriores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous password.</source>
        <translation>Usando a senha anterior.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configure certificate is not for us.</source>
        <translation>O certificado de configuração não é o nosso.</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Blink</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop blink</source>
        <translation>Parar de piscar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wait until the search or the command has finished.</source>
        <translation>Aguarde até que a pesquisa ou o comando termine.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete device %1?</source>
        <translation>Excluir o dispositivo %1?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete all device in this group?</source>
        <translation>Excluir todos os dispositivos deste grupo?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDiscovery.cpp" line="+0"/>
        <source>The local time has been synchronized to the device</source>
        <translation>A hora local foi sincronizada com o dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>A sincronização de hora não obteve resposta; pesquise novamente ou o dispositivo precisa ser atualizado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Falha</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Não é possível escutar em %1:%2; a próxima pesquisa tentará novamente.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Adicionar um grupo em &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Modify group </source>
        <translation>Modificar grupo </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Possui subgrupos, não é possível excluir!</translation>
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
        <translation>A lista de dispositivos deste grupo não está vazia, não é possível excluir!</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Please confirm</source>
        <translation>Confirme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete group %1?</source>
        <translation>Excluir o grupo %1?</translation>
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
        <translation>Esta função não faz parte desta versão.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="-23"/>
        <source>Device return error code %1.</source>
        <translation>O dispositivo retornou o código de erro %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Este tipo de dispositivo não requer configuração IP; apenas o certificado de configuração é transferido. Clique em Sim para inicializar o dispositivo ou em Não para cancelar.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Uploading configure CA...</source>
        <translation>Enviando a CA de configuração...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Falha ao enviar a CA de configuração ao dispositivo; configuração cancelada!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure certificate...</source>
        <translation>Enviando o certificado de configuração...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Falha ao enviar o certificado de configuração ao dispositivo; configuração cancelada!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure key...</source>
        <translation>Enviando a chave de configuração...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Falha ao enviar a chave de configuração ao dispositivo; configuração cancelada!</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+31"/>
        <location line="+192"/>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Atualizando a configuração de rede e iniciando a configuração TLS...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>First setup to device return fail!</source>
        <translation>A configuração inicial do dispositivo falhou!</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="-719"/>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Não é possível abrir a porta série; pode estar a ser usada por outro programa!</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+30"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+10"/>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="+192"/>
        <source>Cannot detect valid device!</source>
        <translation>Não foi detetado nenhum dispositivo válido!</translation>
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
        <translation>Atenção</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>Login name or password error!</source>
        <translation>Nome de utilizador ou palavra-passe incorretos!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot enter setup mode.</source>
        <translation>Não é possível entrar no modo de configuração.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Type %1, %2</source>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Esta versão do dispositivo não pode ser configurada por esta ferramenta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Query device version error.</source>
        <translation>Erro ao consultar a versão do dispositivo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure return error(about items).</source>
        <translation>A configuração devolveu um erro (itens).</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>A configuração foi alterada. Selecione Sim para guardar ou Não para descartar.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading device configure...</source>
        <translation>A ler a configuração do dispositivo...</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>A cadeia não foi lida por completo.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Applying configure changes...</source>
        <translation>A aplicar as alterações de configuração...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Atualização da configuração: %1 com êxito, %2 falhadas.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuração do dispositivo guardada; a reiniciar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device configure saved.</source>
        <translation>Configuração do dispositivo guardada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No response for device reboot command!</source>
        <translation>Sem resposta ao comando de reinício!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response for save configure command!</source>
        <translation>Sem resposta ao comando de guardar a configuração!</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <location filename="../../forms/NewDevSetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Configuração inicial de um novo dispositivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar a rede e enviar os certificados de configuração</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from dhcp</source>
        <translation>Usar o DNS obtido via DHCP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Atribuição manual</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>IP do host</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Net mask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>IP do gateway</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS server IP</source>
        <translation>IP do servidor DNS</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/NewDevSetup.cpp" line="+97"/>
        <source>Invalid IP string</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Máscara de rede inválida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Endereço IP do gateway inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuração de IP/gateway incorreta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Endereço IP do DNS inválido</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <location filename="../../src/tools/OAuthHandler.cpp" line="+121"/>
        <source>Redirect URL is invalid.</source>
        <translation>O URL de redirecionamento é inválido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redirect URL local port error</source>
        <translation>Porta local do URL de redirecionamento incorreta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot listen to %1</source>
        <translation>Não é possível escutar em %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Network request fail: </source>
        <translation>Falha no pedido de rede: </translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <location filename="../../forms/QtGuiDrag.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Selecionar a interface de rede</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <location filename="../../forms/SelectTZ.ui" line="+14"/>
        <source>Select Time Zone</source>
        <translation>Selecionar fuso horário</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>search city</source>
        <translation>pesquisar cidade</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UTC Bias</source>
        <translation>Deslocamento UTC</translation>
    </message>
    <message>
        <location filename="../../src/editors/SelectTZ.cpp" line="+169"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Must select a city.</source>
        <translation>É necessário selecionar uma cidade.</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <location filename="../../forms/SnmpV3User.ui" line="+14"/>
        <source>Add SNMP v3 User</source>
        <translation>Adicionar usuário SNMP v3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rigths: </source>
        <translation>Direitos: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read/Write</source>
        <translation>Leitura/gravação</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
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
        <translation>Configuração de autenticação</translation>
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
        <translation>Senha de autenticação (mínimo de 8 caracteres)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Privacy configure</source>
        <translation>Configuração de privacidade</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encryption</source>
        <translation>Criptografia</translation>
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
        <translation>Senha de privacidade (mínimo de 8 caracteres)</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3User.cpp" line="+49"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name cannot be empty!</source>
        <translation>O nome de usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>O nome de usuário é longo demais, no máximo 31 bytes em UTF-8!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>O nome de usuário não pode conter &apos;,&apos; ou &apos;;&apos;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Authen password must have at least 8 chars!</source>
        <translation>A senha de autenticação deve ter pelo menos 8 caracteres!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>A senha de autenticação é longa demais, no máximo 63 bytes em UTF-8!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>A senha de privacidade deve ter pelo menos 8 caracteres!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>A senha de privacidade é longa demais, no máximo 63 bytes em UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <location filename="../../forms/SystemConfig.ui" line="+14"/>
        <source>System configure</source>
        <translation>Configuração do sistema</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current certificates</source>
        <translation>Certificados atuais</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+279"/>
        <source>Root CA: </source>
        <translation>CA raiz: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server cert:</source>
        <translation>Certificado de servidor de configuração de dispositivos:</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server key: </source>
        <translation>Chave de servidor de configuração de dispositivos: </translation>
    </message>
    <message>
        <location line="-224"/>
        <location line="+255"/>
        <source>Manage client cert: </source>
        <translation>Certificado de cliente de gerenciamento: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Manage client key: </source>
        <translation>Chave de cliente de gerenciamento: </translation>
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
        <translation>Configurações padrão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Para facilitar o gerenciamento de vários dispositivos, defina aqui uma senha comum a todos os dispositivos, diferente da senha de fábrica.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Previous password</source>
        <translation>Senha anterior</translation>
    </message>
    <message>
        <location filename="../../src/core/SystemConfig.cpp" line="+112"/>
        <location line="+10"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Por motivos de segurança, você não deve continuar usando a senha de fábrica do dispositivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Uma senha de dispositivo pode ter no máximo %1 bytes em UTF-8.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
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
        <translation>O arquivo de certificado %1 não existe ou não pode ser aberto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Certificate file invalid</source>
        <translation>Arquivo de certificado inválido</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+42"/>
        <source>Please select CA file</source>
        <translation>Selecione o arquivo de CA</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+11"/>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificados (*pem);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select certificate file</source>
        <translation>Selecione o arquivo de certificado</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select key file</source>
        <translation>Selecione o arquivo de chave</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Key file(*key);;All file(*)</source>
        <translation>Arquivo de chave (*key);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificado (*pem);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>CA file(*pem);;All file(*)</source>
        <translation>Arquivo de CA (*pem);;Todos os arquivos (*)</translation>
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
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/TEditGroup.cpp" line="+23"/>
        <source>Device group id：</source>
        <translation>ID do grupo de dispositivos: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device group name required!</source>
        <translation>O nome do grupo é obrigatório!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <location filename="../../forms/TimeZoneProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Arquivo no dispositivo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Read to view</source>
        <translation>Ler para visualizar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read and export</source>
        <translation>Ler e exportar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from edit</source>
        <translation>Atualizar a partir do editor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Atualizar a partir de arquivo</translation>
    </message>
    <message>
        <location filename="../../src/editors/TxtFileProc.cpp" line="+110"/>
        <source>File name to save</source>
        <translation>Nome do arquivo para salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+24"/>
        <source>Any file (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Nome do arquivo para carregar</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <location filename="../../forms/VEKEmailTest.ui" line="+14"/>
        <source>Email test</source>
        <translation>Teste de e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Antes de fazer um teste de e-mail, verifique se as configurações de e-mail foram salvas e se o dispositivo foi reiniciado, pois essas configurações são carregadas apenas uma vez, na inicialização do dispositivo. As últimas configurações salvas são usadas para enviar os e-mails.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email content</source>
        <translation>Conteúdo do e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Este é um e-mail de teste.
Para evitar que seja tratado como spam, talvez seja necessário aumentar o tamanho do e-mail, mas o tamanho máximo é de 256 bytes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is a test email from a talvoran device</source>
        <translation>Este é um e-mail de teste de um dispositivo Talvoran</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send result</source>
        <translation>Resultado do envio</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKEmailTest.cpp" line="+40"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not a network configure!</source>
        <translation>Não é uma configuração pela rede!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <location filename="../../forms/VEKEmailTestPropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/EmailTestCell.cpp" line="+14"/>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Clique no botão à direita para testar o envio de um e-mail.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Esta função só pode ser executada no modo de configuração pela rede.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <location filename="../../forms/VEKFilePropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Property</source>
        <translation>Propriedade</translation>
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
        <translation>Não</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <location filename="../../forms/VekFixIPEdit.ui" line="+14"/>
        <source>Static IP</source>
        <translation>IP estático</translation>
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
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Atenção</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Invalid IP address.</source>
        <translation>Endereço IP inválido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid net mask.</source>
        <translation>Máscara de rede inválida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid gate way ip.</source>
        <translation>IP do gateway inválido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Configuração inválida: o endereço IP e o gateway não estão na mesma rede.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <location filename="../../forms/VekManualIPProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/IpAddressCell.cpp" line="+11"/>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, máscara: %u.%u.%u.%u, gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserMng.ui" line="+14"/>
        <source>SNMP v3 user manage</source>
        <translation>Gerenciamento de usuários SNMP v3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a SNMP v3 user</source>
        <translation>Adicionar um usuário SNMP v3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add user</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekSnmpV3UserMng.cpp" line="+41"/>
        <source>ReadWrite</source>
        <translation>Leitura/gravação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ReadOnly</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot add more than 5 users!</source>
        <translation>Não é possível adicionar mais de 5 usuários!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <location line="+13"/>
        <location line="+17"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+40"/>
        <source>Not a network configure!</source>
        <translation>Não é uma configuração pela rede!</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Device add SNMP v3 user fail. </source>
        <translation>O dispositivo não conseguiu adicionar o usuário SNMP v3. </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Excluir todos os usuários SNMP v3? Esta operação não pode ser desfeita.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>O dispositivo não conseguiu limpar os usuários SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Esta propriedade só pode ser modificada no modo de configuração pela rede.</translation>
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
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <location filename="../../forms/XOAUTH2_Token.ui" line="+14"/>
        <source>OAUTH2 token util</source>
        <translation>Utilitário de token OAuth2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OAUTH2 email provider</source>
        <translation>Fornecedor de e-mail OAuth2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (pessoal)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Outlook tenant id</source>
        <translation>ID de inquilino do Outlook</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client secret</source>
        <translation>Segredo do cliente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Authorized redirect URL</source>
        <translation>URL de redirecionamento autorizado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Get Refresh token</source>
        <translation>Obter token de atualização</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh token</source>
        <translation>Token de atualização</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="+84"/>
        <source>Save to file</source>
        <translation>Guardar em ficheiro</translation>
    </message>
    <message>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="-29"/>
        <location line="+35"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Cannot write to file: </source>
        <translation>Não é possível escrever no ficheiro: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File write incomplete!</source>
        <translation>Escrita do ficheiro incompleta!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <location filename="../../forms/new6devsetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Configuração inicial de um novo dispositivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar a rede e enviar os certificados de configuração</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable IPv4</source>
        <translation>Ativar IPv4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>IPv4 settings</source>
        <translation>Configurações IPv4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from DHCP</source>
        <translation>Usar o DNS obtido via DHCP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Atribuição manual</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>IP do host</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Net mask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>IP do gateway</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS server IP</source>
        <translation>IP do servidor DNS</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Ativar um endereço IPv6 manual
(Na maioria dos casos, não é necessário configurar manualmente um endereço IPv6)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prefix length</source>
        <translation>Comprimento do prefixo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid IPv6 prefix length</source>
        <translation>Comprimento de prefixo IPv6 inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid IPv6 string</source>
        <translation>Endereço IPv6 inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gateway ipv6 string</source>
        <translation>Endereço IPv6 do gateway inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ipv6 string</source>
        <translation>Endereço IPv6 do DNS inválido</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Invalid IP string</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Máscara de rede inválida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Endereço IP do gateway inválido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuração de IP/gateway incorreta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Endereço IP do DNS inválido</translation>
    </message>
</context>
</TS>
