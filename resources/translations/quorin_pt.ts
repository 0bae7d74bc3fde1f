<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII para ficheiro binário</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>Guardar como ficheiro binário</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>Indique o nome do ficheiro a guardar</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>Não é possível criar o ficheiro: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Ficheiro guardado.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Não foi possível guardar o ficheiro completo. Escritos: %1 bytes, esperados: %2 bytes</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Ler e exportar</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Atualizar a partir de arquivo</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nome do arquivo para salvar</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nome do arquivo para carregar</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>Informações do arquivo de certificado</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>Confirmar as informações exclusivas do dispositivo</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>Confirmação do nome do host (deve ser único)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>Nome do host no dispositivo:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>Manter este</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>Novo nome do host</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>Confirmação do IP do host (deve ser único)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>IP do host no dispositivo:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>Novo IP do host</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>Máscara de rede no dispositivo:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>Nova máscara de rede</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>Gateway no dispositivo:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>Novo gateway</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>Confirmação do ID BACnet (deve ser único)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>ID BACnet no dispositivo:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>Novo ID BACnet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>O nome do host não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Máscara de rede inválida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Endereço IP do gateway inválido</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuração de IP/gateway incorreta</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>É preciso atribuir um número de ID de dispositivo BACnet exclusivo!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>ID de dispositivo BACnet inválido: deve ser um número inteiro de 0 a %1!</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>Configurar pela rede</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> Sair </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Usar os certificados atuais</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Usar os certificados anteriores</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Conectar </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>Atualizar certificados</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>Usando o conjunto de certificados anterior; é necessário renovar para o conjunto de certificados atual.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Atualizar senha</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>Atualizar a senha do dispositivo para a senha atual configurada no sistema</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> Detectar </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Salvar </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> Reiniciar </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>Reinício rápido do programa</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>Reiniciar sistema</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>Reinicia o sistema; é lento e leva meio minuto</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>Atualização de fábrica</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Atualização online</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> Configuração por modelo </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Ler configuração</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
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
        <translation>Consultar os módulos do dispositivo</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>Varredura do barramento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>Valores de IO</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>Configuração do módulo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>Restaurar para o estado inicial de fábrica</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>Configuração de IO</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Ler tudo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>Salvar lista de SP</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>Exporta toda a lista de SP para um arquivo.</translation>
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
        <translation>Chave</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Enumeração</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>Informações de suporte técnico</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>Script no dispositivo</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>Consultar os scripts do dispositivo</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>Aplicar ao dispositivo</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configuração básica</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>Número de temporizadores globais</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>Número de variáveis globais</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>Threads de script</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>Adicionar uma nova thread de script Lua</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Modificar o script Lua ou o tamanho da pilha</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>Excluir a thread de script selecionada</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Tamanho da pilha</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Gatilhos</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>Scripts de gatilho</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>Adicionar um novo script de gatilho</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>Editar o script de gatilho selecionado</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>Excluir o gatilho selecionado</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>Conteúdo do script</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>Eventos de disparo</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>Adicionar um evento de disparo</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>Editar um evento de disparo</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>Excluir o evento de disparo selecionado</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>Tipo de SP</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>Endereço do módulo</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>Índice do SP</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>Configurar %1 pela rede</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>Configurar %1 (GBK) pela rede</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>Exportar a configuração do dispositivo para um modelo</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>Importar a configuração de um modelo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> não obteve resposta.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>A consulta das categorias do dispositivo</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>A consulta da categoria %1, subcategoria %2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>A consulta da categoria %1, subcategoria %2, tipo %3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>A consulta do número de estados de execução</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>A leitura do estado de execução</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>Lendo a configuração do dispositivo...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>O dispositivo retornou dados JSON com formato incorreto</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>Informe o nome do arquivo de configuração a salvar</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>Arquivo de configuração do dispositivo (*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>Não é possível abrir o arquivo para gravação.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>Selecionar arquivo de modelo JSON</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>Arquivos de modelo (*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>Enviando a configuração do dispositivo...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>Modelo de configuração aplicado!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>Um registro de usuário SNMP v3 tem %1 bytes.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Outra solicitação ainda está aguardando resposta.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>Adicionar usuário SNMP v3: sem resposta.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>Adicionar usuário SNMP v3 retornou o código de erro %1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>Adicionar usuário SNMP v3</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>Limpar usuários SNMP v3: sem resposta.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>Limpar usuários SNMP v3 retornou o código de erro %1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>Limpar usuários SNMP v3</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>Enviando o e-mail, aguarde no máximo 2 minutos...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Erro no comprimento dos dados retornados.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>Enviar e-mail de teste retornou dados longos demais.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>Enviar e-mail de teste retornou o código de erro %1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>Enviar e-mail de teste: sem resposta.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>Enviar e-mail de teste</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>Renovar certificado %1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>Renovar certificado %1: sem resposta.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>Renovar certificado %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>Após renovar para os certificados atuais, o dispositivo será desconectado. Todas as alterações não salvas serão perdidas. Continuar? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>Renovando os certificados de configuração...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>Aplicar novos certificados: sem resposta.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>Aplicar novos certificados retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>Aplicar novos certificados</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>A senha usada por todos os dispositivos do projeto atual ainda não foi definida. Defina-a no menu Sistema da janela principal.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>A senha atual tem mais de %1 bytes, o que um dispositivo não aceita.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>Alterar a senha do dispositivo para a senha atualmente em uso? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>Alterar senha: sem resposta.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>Alterar senha retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>Selecionar arquivo de atualização</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>Arquivos IOS (*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>O arquivo de atualização %1 é maior que %2 MiB.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>O arquivo de atualização %1 está vazio.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>Enviando o arquivo IOS ao dispositivo...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>Enviar bloco %1 do arquivo de atualização: sem resposta.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>Enviar bloco %1 do arquivo de atualização retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>Enviar bloco %1 do arquivo de atualização</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>Verificando o arquivo IOS...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>Arquivo de atualização enviado ao dispositivo; reinicie para aplicar!</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>Verificação do arquivo de atualização: sem resposta.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>Falha na verificação do arquivo de atualização; operação cancelada!</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>A verificação do arquivo de atualização retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>Verificação do arquivo de atualização</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>O site de atualização online não está definido (Config/UpdateSite em quorin.ini).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>Contatando o site de atualização...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>Consulta de atualizações: sem resposta.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>A consulta de atualizações retornou o código de erro %1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>Consulta de atualizações</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>Normalmente, não é necessário atualizar o produto se ele estiver funcionando corretamente. Atualizações online são uma operação arriscada e podem deixar o dispositivo inutilizável. Só prossiga com a atualização se tiver recebido uma notificação nossa ou já tiver se comunicado com nossa equipe de suporte técnico por e-mail.<byte value="xd"/>
%1 partes serão atualizadas; as informações do fabricante são:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>Baixando a parte %1...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>Download da parte %1: sem resposta!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>O download da parte %1 retornou o código de erro %2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>Download da parte %1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>Falha no download do arquivo %2 da parte %1!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>Aplicando as atualizações...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>Aplicação das atualizações: sem resposta!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>A aplicação das atualizações retornou o código de erro %1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>Aplicação das atualizações</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>Atualizações aplicadas ao dispositivo; reinicie para que tenham efeito!</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Atualização da configuração: %1 com sucesso, %2 com falha.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configuração do dispositivo salva.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>Salvar configuração retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>Salvar configuração: sem resposta.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuração do dispositivo salva; reiniciando!</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>O sistema do dispositivo está reiniciando; aguarde pelo menos 1 minuto!</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Parar de piscar</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>Iniciar/parar a piscada do dispositivo retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>Iniciar/parar a piscada do dispositivo: sem resposta.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Disparo por mudança de valor</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>Disparo por mudança de alarme</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>Disparo por limite</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, Limite superior: %1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, Limite inferior: %1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>A caixa de diálogo está sendo fechada.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>Máximo de threads Lua fixas: %1<byte value="xd"/>
Máximo de gatilhos: %2<byte value="xd"/>
Máximo de condições: %3<byte value="xd"/>
Threads Lua ativadas: %4<byte value="xd"/>
Gatilhos ativados: %5<byte value="xd"/>
Condições de disparo ativadas: %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>Lendo os scripts do dispositivo...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>Limite máximo de scripts atingido; não é possível adicionar mais scripts!</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>Excluir o script %1?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>Limite máximo de gatilhos atingido; não é possível adicionar mais gatilhos!</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>Excluir o gatilho %1?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>Somente condições DIO e AIO podem ser editadas.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>Excluir a condição selecionada do gatilho %1?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>Gravando os scripts no dispositivo...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>Consultar a configuração JSON do dispositivo</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>O dispositivo informa uma configuração de %1 bytes, mais que os %2 bytes que esta ferramenta lê.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>Ler o bloco %1 da configuração JSON do dispositivo</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> retornou %1 bytes de dados; foram solicitados %2.</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>Enviar o bloco %1 da configuração JSON do dispositivo</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>Aplicar a configuração JSON do dispositivo</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>Ler o bloco %2 do arquivo do script fixo %1</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>Ler o bloco %2 do arquivo do script de gatilho %1</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> não lido: um script tem no máximo %1 bytes.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>Ler as configurações de scripts do dispositivo</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>Ler o tamanho da pilha do script fixo %1</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>Ler eventos de disparo (início %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>Gravar o bloco %2 do arquivo do script fixo %1</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>Gravar o bloco %2 do arquivo do script de gatilho %1</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>gatilho %1 (%2 condições)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>As condições dos gatilhos sem script não foram gravadas: %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>O dispositivo aceita no máximo %1 condições de disparo; não gravadas: %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>Gravar o tamanho da pilha do script fixo %1</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>Gravar condição de disparo (%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>Gravar as configurações de scripts</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>Ler arquivo de configuração (%1): o bloco %2 contém %3 bytes; eram esperados 512.</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>Não é possível abrir o arquivo de certificado %1.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>O arquivo de certificado %1 está vazio.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1 não é um certificado PEM.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1 não é uma chave privada PEM.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>A chave do servidor %1 não corresponde ao certificado do servidor %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) ajustes: sem resposta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) ajustes retornou o código de erro %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) textos de enumeração: sem resposta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) textos de enumeração retornou o código de erro %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) todos os valores: sem resposta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) todos os valores retornou o código de erro %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) valor do ajuste (%4): sem resposta.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) valor do ajuste (%4) retornou o código de erro %5.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>Lendo a configuração do módulo %1...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>Nem todos os ajustes de %1 foram lidos. Leia-os primeiro com &quot;Ler tudo&quot;.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>Definir o sinalizador de salvamento do módulo (%1) retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>Definir o sinalizador de salvamento do módulo (%1): sem resposta.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>Falha ao gravar a configuração de %1.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>Nome do arquivo de lista de SP a salvar</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>Arquivo de lista de SP (*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Não é possível abrir o arquivo %1 para salvar!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>Consultar a lista de módulos retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>Consultar a lista de módulos: sem resposta.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>Consultar o módulo %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>Consultar as informações do módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>Configuração do módulo %1</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>Comando de reinicialização do módulo %1 executado com sucesso.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>Reinicializar o módulo %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>Reinicializar o módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>O módulo de script %1 foi reiniciado com sucesso.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>Falha ao reiniciar o módulo de script %1!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Lendo a configuração do dispositivo...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>Obter o número de itens do módulo %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>Obter o número de itens do módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Aplicando as alterações de configuração...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>Falha ao alterar os itens de configuração %2 do módulo %1.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>Consultar o valor de IO(%2) do módulo %1 retornou o código de erro %3.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>Consultar o valor de IO(%2) do módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>Ler arquivo de configuração (%1): sem resposta.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>Ler arquivo de configuração (%1) retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>Ler informações do arquivo (%1): sem resposta.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>Ler informações do arquivo (%1) retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configuração principal</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Alterar a categoria atual do dispositivo retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Alterar a categoria atual do dispositivo: sem resposta.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>A configuração foi alterada. Selecione Sim para salvar ou Não para descartar.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>A leitura de todos os textos não foi concluída.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Ler item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Ler item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Ler textos de enumeração do item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Ler textos de enumeração do item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Ler valor do item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Ler valor do item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Ler informações do arquivo do item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Ler informações do arquivo do item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>Ler item de configuração %2 do módulo %1 retornou o código de erro %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>Ler item de configuração %2 do módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>Ler textos de enumeração do item de configuração %2 do módulo %1 retornou o código de erro %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>Ler textos de enumeração do item de configuração %2 do módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>Ler valor do item de configuração %2 do módulo %1 retornou o código de erro %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>Ler valor do item de configuração %2 do módulo %1: sem resposta.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Alterar a categoria atual do dispositivo</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>Alterar a categoria atual do dispositivo: o dispositivo confirmou a categoria %1 em vez de %2.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Ler item de configuração %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Ler textos de enumeração do item de configuração %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Ler valor do item de configuração %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Ler informações do arquivo do item de configuração %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>Lidos %1 de %2 itens.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) ajustes</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) textos de enumeração</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) todos os valores</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>Ler end.(%1) tipo(%2) SP(%3) valor do ajuste (%4)</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>Os módulos têm %1 pontos %2 no total, mas os números de SP vão apenas até 65535. Nada foi lido.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>O dispositivo parou de responder. Os ajustes de %1 não foram lidos.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>Os ajustes de %1 não foram lidos.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>Definir o sinalizador de salvamento do módulo (%1)</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>Consultar a lista de módulos</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>Consultar as informações do módulo %1</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>Reinicializar o módulo %1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>Obter o número de itens do módulo %1</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>Consultar o valor de IO(%2) do módulo %1</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>Salvar e reiniciar rapidamente</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>Reiniciar sistema</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>Iniciar/parar a piscada do dispositivo</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>Estes scripts contêm caracteres que a codificação de texto do dispositivo não consegue representar: %1. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>Ler item de configuração %2 do módulo %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>Ler textos de enumeração do item de configuração %2 do módulo %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>Ler valor do item de configuração %2 do módulo %1</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> não lido: os scripts de uma consulta têm no máximo %1 bytes no total, e nenhum script posterior foi lido.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>thread de script %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>gatilho %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>As configurações de scripts não foram gravadas: o dispositivo mantém as contagens anteriores.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>Ler arquivo de configuração (%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>Ler informações do arquivo (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>Falha ao ler o arquivo do dispositivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Não é possível abrir o arquivo %1 para salvar!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Falha ao gravar todos os dados no arquivo %1. Gravados: %2 bytes, esperados: %3 bytes</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>Não é possível carregar o arquivo %1!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>O arquivo %1 é grande demais para o dispositivo: %2 bytes, no máximo %3 bytes.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Falha ao ler todos os dados do arquivo %1. Lidos: %2 bytes, esperados: %3 bytes</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>Não é possível gravar um arquivo vazio no dispositivo; nada foi enviado.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>Chegaram %1 de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Thread Lua</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Tamanho da pilha</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>Script de gatilho</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>Script de thread fixa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>O tamanho da pilha deve ser um número inteiro de 1 a 2147483647.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>Condição de disparo</translation>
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
        <translation>Endereço do módulo (0 para o principal)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>Índice do SP (começa em 1)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>Condição de disparo DIO</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Disparo por mudança de valor</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>Disparo por mudança de nível de aviso</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>Condição de disparo AIO</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>Disparo ao cruzar o limite</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>Condição de disparo do gatilho %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>O endereço do módulo deve ser um número inteiro de 0 a 65535.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>O índice do SP deve ser um número inteiro de 1 a 65535.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>Os valores de limite devem ser números finitos.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>O limite superior deve ser maior que o inferior!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>Definir senha de segurança</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repita a senha</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Senha obrigatória!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>As senhas digitadas são diferentes!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Senha incorreta!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>Ferramenta de configuração de dispositivos</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>Pesquisa por broadcast</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>Configuração inicial</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sincronizar hora</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>Adicionar um grupo de dispositivos</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>Editar o nome do grupo</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>Excluir o grupo atual</translation>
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
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>Versão de configuração</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>Data IOS</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>Hora do dispositivo</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Configurações da porta serial</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Taxa de transmissão (baud)</translation>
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
        <translation>8 bits de dados, 1 bit de parada, sem paridade</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Ler configuração</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>Modo de configuração</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>Sobre o quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>Configurar pela rede</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>Configurar pela COM</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Texto ASCII para arquivo binário</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>Utilitário de token XOAUTH2</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>Ativar um endereço IPv6 manual</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>Endereço IPv6 manual</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>Comprimento do prefixo IPv6</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>Gateway IPv6 manual</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manual</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>Ativar IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>Ativar DHCP IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Ativar DNS via DHCP IPv4</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>Endereço IPv4 do host</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>Servidor DNS IPv4</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>Ativar sincronização de hora por NTP</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>Porta NTP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Ativar Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Porta Modbus TCP (502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modo Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP do servidor Modbus TCP no modo cliente</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Tempo limite de inatividade do Modbus TCP (minutos)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>Ativar BACnet</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>ID do dispositivo BACnet</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>Intervalo de envio (segundos)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>Pacote de CA confiável</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>Ativar IFTTT</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>Chave do IFTTT WebHooks</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versão de hardware</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>Subversão de hardware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versão de software</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>Subversão de software</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data do firmware</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Porta de configuração segura (pesquisar novamente após a alteração)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>Quantidade de licenças de script</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>Método de definição do estado das DO ao ligar</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>Valor padrão de DO1</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>Valor padrão de DO2</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>Valor padrão de DO3</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>Valor padrão de DO4</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>Conversão linear AI1</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>Conversão linear AI2</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>Conversão linear AI3</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>Conversão linear AI4</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>Conversão linear AI5</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>Conversão linear AI6</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>Conversão linear AI7</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>Conversão linear AI8</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>LED de estado para o tipo de centro</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>Servidor do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>Porta do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>Chave de comunicação do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>Tipo de conexão do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>Forçar verificação de CA do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tipo de verificação TLS do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>Arquivo de CA raiz do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>Certificado de cliente do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Arquivo de chave de cliente do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>Senha do arquivo de chave do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>Comentário de localização do centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>Servidor do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>Porta do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>Chave de comunicação do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>Tipo de conexão do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>Forçar verificação de CA do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tipo de verificação TLS do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>Arquivo de CA raiz do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>Certificado de cliente do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Arquivo de chave de cliente do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>Senha do arquivo de chave do centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>Comentário de localização do centro TCP 2</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>Ativar SNMP</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>Descrição do sistema</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>Localização do sistema</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv4 somente leitura</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv4 de leitura/gravação</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv6 somente leitura</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Comunidade SNMP v1/v2 IPv6 de leitura/gravação</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>Usuários SNMP v3</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>Arquivo de configuração SNMP (somente especialistas)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>Ativar trap SNMP</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>Ativar traps SNMP periódicos</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>Versão do trap SNMP</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Host de trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>Comunidade de trap SNMP v2c</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>Nome de segurança do trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Modo de autenticação do trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Senha de autenticação do trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Modo de privacidade do trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>Senha de privacidade do trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>ID do mecanismo do receptor de trap SNMP v3</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>Usar SNMP inform para eventos</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>Tempo limite do SNMP inform (segundos)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>Número de tentativas do SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>Ciclos do SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Período de adiamento do SNMP inform (minutos)</translation>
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
        <translation>Pilha da thread de script COM</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>Ativar notificação por e-mail</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Máximo de e-mails enviados por dia (0 = sem limite)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>Intervalo de envio de e-mail (minutos)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>Ativar relatório diário por e-mail</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>Hora de envio do e-mail diário</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Porta SMTP</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>Nome de usuário do remetente</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>Senha do remetente</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>Ativar SASL</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>Ativar SSL para SMTP</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>Forçar verificação SSL do par</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>URL do proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>Usuário de autenticação do proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>Senha de autenticação do proxy</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>Número de reenvios do e-mail de evento</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervalo de reenvio do e-mail de evento (minutos)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>Teste de e-mail</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>Tipo de centro MQTT</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>Versão do MQTT</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>Tempo de keep-alive (s)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>Sessão limpa (clean session)</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Publicação retida (não suportada pela maioria das nuvens)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Ativar opção will</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>QoS do will</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Retain do will</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Tópico do will</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>Forçar verificação de CA</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>Tipo de CA</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>Arquivo de CA raiz</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Certificado de cliente</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Chave de cliente</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>Senha do arquivo de chave</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>Caminho do WebSocket</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>Tempo limite de publicação (s)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>IP ou domínio do centro</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Prefixo do tópico</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>Sufixo do tópico</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>Formato dos dados enviados</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>Centro IoT</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>Modo de autenticação</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>Chave de acesso compartilhada</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>Enviar dados de propriedades</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>Enviar dados do gêmeo</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>Nome do thing</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>Enviar dados de sombra</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Centro IoT Tuya</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>Porta (padrão 8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>Segredo do dispositivo</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>IP do servidor Home Assistant</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID do nó</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Nome do nó</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>Nome do SP (ponto de supervisão)</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP ativado</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>Controlável</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>Ativar registro de dados</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>Valor de aviso</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>Nível de aviso</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>Método de aviso</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>Atraso do aviso (s)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>Ativar bloqueio temporário</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>Valor de bloqueio</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>Tempo de bloqueio (s)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>Descrição de D0</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>Descrição de D1</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mensagem de alarme</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>Nome do evento IFTTT</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>Precisão do valor</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>Unidade do valor</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>Limite de variação para envio (0 = desativado)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>Sem envio periódico de dados</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>Tipo de aviso</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>Atraso do aviso (segundos)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>Banda de histerese</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>Ativar aviso de nível 1</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>Limite superior do aviso de nível 1</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>Limite inferior do aviso de nível 1</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>Ativar aviso de nível 2</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>Limite superior do aviso de nível 2</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>Limite inferior do aviso de nível 2</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>Ativar aviso de nível 3</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>Limite superior do aviso de nível 3</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>Limite inferior do aviso de nível 3</translation>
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
        <translation>Mensagem de aviso de nível 1 (limite superior)</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>Mensagem de aviso de nível 1 (limite inferior)</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 2 (limite superior)</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 2 (limite inferior)</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 3 (limite superior)</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Mensagem de alarme de nível 3 (limite inferior)</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>Valores de enumeração</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configuração básica</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>Configuração do centro IoT 1</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>Configuração do centro IoT 2</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>Configuração do centro VEK</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>Configuração SNMP</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>Configuração de notificação por e-mail</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>Configuração COM1 (RS485)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Excluir selecionados</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>Excluir todos do grupo</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>É necessário definir os certificados antes da configuração pela rede.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>Não é possível vincular IPv6/UDP à porta %1; talvez já exista outra instância.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Falha ao vincular UDP a %1:%2; talvez exista outra instância ou o IP tenha mudado.<byte value="xd"/>
Se o IP mudou, selecione Sim para trocar a interface de rede. Caso contrário, selecione Não para sair.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>A nova configuração entrará em vigor após reiniciar o programa.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Ferramenta de configuração de dispositivos Talvoran V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>Esta versão do dispositivo não pode ser configurada por esta ferramenta.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>Novo dispositivo.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>A diferença de hora do dispositivo é grande demais; a bateria pode estar esgotada.<byte value="xd"/>
Substitua a bateria ou sincronize a hora novamente antes de configurar.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>Usando a senha padrão de fábrica.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>Usando os certificados anteriores.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>Usando a senha anterior.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>O certificado de configuração não é o nosso.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Parar de piscar</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>Aguarde até que a pesquisa ou o comando termine.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>Excluir o dispositivo %1?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>Excluir todos os dispositivos deste grupo?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>A hora local foi sincronizada com o dispositivo</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>A sincronização de hora não obteve resposta; pesquise novamente ou o dispositivo precisa ser atualizado.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Não é possível escutar em %1:%2; a próxima pesquisa tentará novamente.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Adicionar um grupo em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>Modificar grupo </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Possui subgrupos, não é possível excluir!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>A lista de dispositivos deste grupo não está vazia, não é possível excluir!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirme</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>Excluir o grupo %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>Esta função não faz parte desta versão.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>O dispositivo retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Este tipo de dispositivo não requer configuração IP; apenas o certificado de configuração é transferido. Clique em Sim para inicializar o dispositivo ou em Não para cancelar.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>Enviando a CA de configuração...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Falha ao enviar a CA de configuração ao dispositivo; configuração cancelada!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>Enviando o certificado de configuração...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Falha ao enviar o certificado de configuração ao dispositivo; configuração cancelada!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>Enviando a chave de configuração...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Falha ao enviar a chave de configuração ao dispositivo; configuração cancelada!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Atualizando a configuração de rede e iniciando a configuração TLS...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>A configuração inicial do dispositivo falhou!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Não é possível abrir a porta série; pode estar a ser usada por outro programa!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>Não foi detetado nenhum dispositivo válido!</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>Nome de utilizador ou palavra-passe incorretos!</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>Não é possível entrar no modo de configuração.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Esta versão do dispositivo não pode ser configurada por esta ferramenta.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>Erro ao consultar a versão do dispositivo.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>A configuração devolveu um erro (itens).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuração do dispositivo guardada; a reiniciar!</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configuração do dispositivo guardada.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>Sem resposta ao comando de reinício!</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>Sem resposta ao comando de guardar a configuração!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>O arquivo %1 é grande demais para o dispositivo: %2 bytes, no máximo %3 bytes.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configuração principal</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Alterar a categoria atual do dispositivo retornou o código de erro %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Alterar a categoria atual do dispositivo: sem resposta.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>A configuração foi alterada. Selecione Sim para salvar ou Não para descartar.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Atualização da configuração: %1 com sucesso, %2 com falha.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Lendo a configuração do dispositivo...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>A leitura de todos os textos não foi concluída.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Aplicando as alterações de configuração...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Ler item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Ler item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Ler textos de enumeração do item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Ler textos de enumeração do item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Ler valor do item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Ler valor do item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Ler informações do arquivo do item de configuração %1: sem resposta.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Ler informações do arquivo do item de configuração %1 retornou o código de erro %2.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Alterar a categoria atual do dispositivo</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Ler item de configuração %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Ler textos de enumeração do item de configuração %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Ler valor do item de configuração %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Ler informações do arquivo do item de configuração %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>Lidos %1 de %2 itens.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>O dispositivo solicita login: preencha o campo Usuário!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>Adicionar dispositivo manualmente</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(usado primeiro)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Usar os certificados atuais</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Usar os certificados anteriores</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Tentar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>É necessário um endereço IP!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>Endereço IPv6 %1 inválido.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>O endereço link-local %1 precisa da interface após &quot;%&quot;, por exemplo %1%eth0.</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>Endereço IPv4 %1 inválido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>Não é possível conectar a %1:%2.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensagem de erro:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>Não é possível fazer login em %1:%2; a senha pode estar incorreta!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>O resultado do login do dispositivo é curto demais (%1 bytes, %2 esperados).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>Consultar informações do dispositivo</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>Modificar configuração</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>Modificar a configuração de %1</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configuração inicial de um novo dispositivo</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar a rede e enviar os certificados de configuração</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>Usar o DNS obtido via DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Atribuição manual</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP do host</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP do gateway</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP do servidor DNS</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Máscara de rede inválida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Endereço IP do gateway inválido</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuração de IP/gateway incorreta</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Endereço IP do DNS inválido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>O URL de redirecionamento é inválido.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>Porta local do URL de redirecionamento incorreta</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>Não é possível escutar em %1</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>Falha no pedido de rede: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>O URL de redirecionamento tem de começar por http://</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>O anfitrião do URL de redirecionamento tem de ser 127.0.0.1 ou localhost</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>O URL de redirecionamento não pode ter caminho</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>O navegador voltou sem o estado (state) deste pedido.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>O navegador voltou com um estado (state) errado: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>O fornecedor recusou a autorização: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>O navegador voltou sem um código de autorização.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>Sem resposta do navegador em %1 minutos; a autorização foi interrompida.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>o ponto final do token não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>A resposta do ponto final do token não é JSON.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>A resposta do ponto final do token não contém &quot;refresh_token&quot;.</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>O ID de cliente não pode ficar vazio!</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>%1: a solicitação não foi enviada. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1: resposta curta demais (%2 bytes, %3 esperados).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>Selecionar a interface de rede</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>Selecionar fuso horário</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>pesquisar cidade</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>Deslocamento UTC</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>É necessário selecionar uma cidade.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>O certificado %1 não existe ou não pode ser aberto.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>Certificado %1 inválido.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>A chave privada %1 não existe ou não pode ser aberta.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>Chave privada %1 inválida.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1 inválida.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>Não é possível conectar a %1:%2</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>Não é possível conectar a %1:%2 nem a %3:%4</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>Verifique se o IP do dispositivo e o IP do host estão na mesma sub-rede.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensagem de erro:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Outra solicitação ainda está aguardando resposta.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>A sessão não está conectada.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>O dispositivo ainda não aceitou o login.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>A solicitação é maior do que cabe em um quadro.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>Classe de solicitação desconhecida.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>A conexão foi encerrada durante a solicitação.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>Senha incorreta, falha na conexão!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Erro no comprimento dos dados retornados.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>A sessão está sendo encerrada.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>O dispositivo recusou a conexão: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>Adicionar usuário SNMP v3</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>Direitos: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Leitura/gravação</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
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
        <translation>Configuração de autenticação</translation>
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
        <translation>Senha de autenticação (mínimo de 8 caracteres)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>Configuração de privacidade</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptografia</translation>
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
        <translation>Senha de privacidade (mínimo de 8 caracteres)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>O nome de usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>O nome de usuário é longo demais, no máximo 31 bytes em UTF-8!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>O nome de usuário não pode conter &apos;,&apos; ou &apos;;&apos;!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>A senha de autenticação deve ter pelo menos 8 caracteres!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>A senha de autenticação é longa demais, no máximo 63 bytes em UTF-8!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>A senha de privacidade deve ter pelo menos 8 caracteres!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>A senha de privacidade é longa demais, no máximo 63 bytes em UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>Configuração do sistema</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>Certificados atuais</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>CA raiz: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>Certificado de servidor de configuração de dispositivos:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>Chave de servidor de configuração de dispositivos: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>Certificado de cliente de gerenciamento: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>Chave de cliente de gerenciamento: </translation>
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
        <translation>Configurações padrão</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Para facilitar o gerenciamento de vários dispositivos, defina aqui uma senha comum a todos os dispositivos, diferente da senha de fábrica.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>Senha anterior</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Por motivos de segurança, você não deve continuar usando a senha de fábrica do dispositivo</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Uma senha de dispositivo pode ter no máximo %1 bytes em UTF-8.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>O arquivo de certificado %1 não existe ou não pode ser aberto</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>Arquivo de certificado inválido</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>Selecione o arquivo de CA</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificados (*pem);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>Selecione o arquivo de certificado</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>Selecione o arquivo de chave</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>Arquivo de chave (*key);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificado (*pem);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>Arquivo de CA (*pem);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informações do certificado</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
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
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>ID do grupo de dispositivos: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>O nome do grupo é obrigatório!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Arquivo no dispositivo</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>Ler para visualizar</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Ler e exportar</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>Atualizar a partir do editor</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Atualizar a partir de arquivo</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nome do arquivo para salvar</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nome do arquivo para carregar</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>Teste de e-mail</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Antes de fazer um teste de e-mail, verifique se as configurações de e-mail foram salvas e se o dispositivo foi reiniciado, pois essas configurações são carregadas apenas uma vez, na inicialização do dispositivo. As últimas configurações salvas são usadas para enviar os e-mails.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>Conteúdo do e-mail</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Este é um e-mail de teste.
Para evitar que seja tratado como spam, talvez seja necessário aumentar o tamanho do e-mail, mas o tamanho máximo é de 256 bytes.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Este é um e-mail de teste de um dispositivo Talvoran</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>Resultado do envio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Não é uma configuração pela rede!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Clique no botão à direita para testar o envio de um e-mail.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Esta função só pode ser executada no modo de configuração pela rede.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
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
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Não lido do dispositivo</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>IP estático</translation>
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
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Endereço IP inválido.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>Máscara de rede inválida.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>IP do gateway inválido.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Configuração inválida: o endereço IP e o gateway não estão na mesma rede.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, máscara: %u.%u.%u.%u, gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>Gerenciamento de usuários SNMP v3</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>Adicionar um usuário SNMP v3</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>Leitura/gravação</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>Não é possível adicionar mais de 5 usuários!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Não é uma configuração pela rede!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>O dispositivo não conseguiu adicionar o usuário SNMP v3. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Excluir todos os usuários SNMP v3? Esta operação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>O dispositivo não conseguiu limpar os usuários SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Esta propriedade só pode ser modificada no modo de configuração pela rede.</translation>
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
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>Utilitário de token OAuth2</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>Fornecedor de e-mail OAuth2</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (pessoal)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>ID de inquilino do Outlook</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Segredo do cliente</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>URL de redirecionamento autorizado</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>Obter token de atualização</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>Token de atualização</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar em ficheiro</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>Não é possível escrever no ficheiro: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>Escrita do ficheiro incompleta!</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configuração inicial de um novo dispositivo</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurar a rede e enviar os certificados de configuração</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>Ativar IPv4</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Configurações IPv4</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>Usar o DNS obtido via DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Atribuição manual</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP do host</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP do gateway</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP do servidor DNS</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Ativar um endereço IPv6 manual
(Na maioria dos casos, não é necessário configurar manualmente um endereço IPv6)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Comprimento do prefixo</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Não é possível salvar o arquivo %1; verifique se você tem permissão de gravação no diretório.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>Comprimento de prefixo IPv6 inválido</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>Endereço IPv6 inválido</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>Endereço IPv6 do gateway inválido</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>Endereço IPv6 do DNS inválido</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Máscara de rede inválida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Endereço IP do gateway inválido</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Configuração de IP/gateway incorreta</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Endereço IP do DNS inválido</translation>
    </message>
</context>
</TS>
