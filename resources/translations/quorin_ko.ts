<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII 텍스트를 바이너리 파일로</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>바이너리 파일로 저장</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>저장할 파일 이름을 지정하십시오</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>파일을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>파일을 완전히 저장하지 못했습니다. 기록: %1바이트, 예상: %2바이트</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>읽기 및 내보내기</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>파일에서 업데이트</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>저장할 파일 이름</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>불러올 파일 이름</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>인증서 파일 정보</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>장치 고유 정보 확인</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>호스트 이름 확인(고유해야 함)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>장치의 호스트 이름:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>현재 값 유지</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>새 호스트 이름</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>호스트 IP 확인(고유해야 함)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>장치의 호스트 IP:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>새 호스트 IP</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>장치의 서브넷 마스크:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>새 서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>장치의 게이트웨이:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>새 게이트웨이</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>BACnet ID 확인(고유해야 함)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>장치의 BACnet ID:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>새 BACnet ID</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>호스트 이름은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>잘못된 IP 주소</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>잘못된 서브넷 마스크</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>잘못된 게이트웨이 IP 주소</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/게이트웨이 설정이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>고유한 BACnet 장치 ID 번호를 지정해야 합니다!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>잘못된 BACnet 장치 ID입니다. 0부터 %1까지의 정수여야 합니다!</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>네트워크로 설정</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> 종료 </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>현재 인증서 사용</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>이전 인증서 사용</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> 연결 </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>인증서 업데이트</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>이전 인증서 세트를 사용하고 있습니다. 현재 인증서 세트로 갱신해야 합니다.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>암호 업데이트</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>장치 암호를 시스템에 설정된 현재 암호로 업데이트</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> 감지 </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> 저장 </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> 재부팅 </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>프로그램 빠른 재시작</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>시스템 재부팅</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>시스템을 재부팅합니다. 느리며 약 30초가 걸립니다</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>공장 업그레이드</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>온라인 업데이트</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> 템플릿 설정 </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>설정 읽기</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>변경 사항 적용</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>IO 상태</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>모듈</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>장치의 모듈 조회</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>버스 스캔</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>IO 값</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>모듈 설정</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>공장 초기 상태로 복원</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>IO 설정</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>모두 읽기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>SP 목록 저장</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>모든 SP 목록을 파일로 내보냅니다.</translation>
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
        <translation>키</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>열거</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>기술 지원 정보</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>장치의 스크립트</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>장치의 스크립트 조회</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>장치에 적용</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>전역 타이머 수</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>전역 변수 수</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>스크립트 스레드</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>새 Lua 스크립트 스레드 추가</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Lua 스크립트 또는 스택 크기 수정</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>선택한 스크립트 스레드 삭제</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>인덱스</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>스택 크기</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>트리거 스크립트</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>새 트리거 스크립트 추가</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>선택한 트리거 스크립트 편집</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>선택한 트리거 삭제</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>스크립트 내용</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>트리거 이벤트</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>트리거 이벤트 추가</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>트리거 이벤트 편집</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>선택한 트리거 이벤트 삭제</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>SP 유형</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>모듈 주소</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>SP 인덱스</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>네트워크로 %1 설정</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>네트워크로 %1(GBK) 설정</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>장치 설정을 템플릿으로 내보내기</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>템플릿에서 설정 가져오기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> 응답이 없습니다.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>장치 범주 조회</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>범주%1 하위%2 조회</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>범주%1 하위%2 유형%3 조회</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>실행 상태 수 조회</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>실행 상태 읽기</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>장치 설정을 읽는 중...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>장치가 반환한 JSON 데이터 형식 오류</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>저장할 설정 파일 이름 지정</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>장치 설정 파일(*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>JSON 템플릿 파일 선택</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>템플릿 파일(*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>장치 설정을 보내는 중...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>설정 템플릿을 적용했습니다!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>SNMP v3 사용자 레코드는 %1바이트입니다.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>다른 요청이 아직 응답을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>SNMP v3 사용자 추가에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>SNMP v3 사용자 추가가 오류 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>SNMP v3 사용자 추가</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>SNMP v3 사용자 삭제에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>SNMP v3 사용자 삭제가 오류 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>SNMP v3 사용자 삭제</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>이메일을 보내는 중입니다. 최대 2분 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>반환된 데이터 길이 오류입니다.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>테스트 이메일 발송의 반환 데이터가 너무 깁니다.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>테스트 이메일 발송이 오류 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>테스트 이메일 발송에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>테스트 이메일 발송</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>인증서%1 갱신</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>인증서%1 갱신에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>인증서%1 갱신이 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>현재 인증서로 갱신하면 장치 연결이 끊어집니다. 저장하지 않은 모든 변경 사항이 손실됩니다. 계속하시겠습니까? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>설정용 인증서를 갱신하는 중...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>새 인증서 적용에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>새 인증서 적용이 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>새 인증서 적용</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>현재 프로젝트의 모든 장치에서 사용하는 암호가 아직 설정되지 않았습니다. 기본 화면의 시스템 메뉴에서 설정하십시오.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>현재 암호가 %1바이트보다 길어 장치가 받아들일 수 없습니다.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>장치 암호를 현재 사용 중인 암호로 변경하시겠습니까? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>암호 변경에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>암호 변경이 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>업그레이드 파일 선택</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>IOS 파일(*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>업그레이드 파일 %1이(가) %2MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>업그레이드 파일 %1이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>장치 IOS 파일을 보내는 중...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>업그레이드 파일 블록 %1 전송에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>업그레이드 파일 블록 %1 전송이 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>업그레이드 파일 블록 %1 전송</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>IOS 파일을 검증하는 중...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>업그레이드 파일을 장치로 보냈습니다. 적용하려면 재부팅하십시오!</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>업그레이드 파일 검증에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>업그레이드 파일 검증에 실패하여 중단합니다!</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>업그레이드 파일 검증이 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>업그레이드 파일 검증</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>온라인 업데이트 사이트가 설정되지 않았습니다(quorin.ini의 Config/UpdateSite).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>업데이트 사이트에 연결하는 중...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>업데이트 조회 명령에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>업데이트 조회 명령이 오류 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>업데이트 조회 명령</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>제품이 정상적으로 작동하고 있다면 일반적으로 업데이트할 필요가 없습니다. 온라인 업그레이드는 위험한 작업이며 장치를 사용할 수 없게 될 수 있습니다. 당사로부터 알림을 받았거나 이미 이메일로 당사 기술 지원팀과 연락한 경우에만 업그레이드를 진행하십시오.<byte value="xd"/>
%1개 파트가 업데이트됩니다. 공급업체 정보:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>파트 %1 다운로드 중...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>파트%1 다운로드에 응답이 없습니다!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>파트%1 다운로드가 오류 코드 %2을(를) 반환했습니다</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>파트%1 다운로드</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>파트%1의 파일 %2 다운로드에 실패했습니다!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>업데이트를 적용하는 중...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>업데이트 적용에 응답이 없습니다!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>업데이트 적용이 오류 코드 %1을(를) 반환했습니다</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>업데이트 적용</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>업데이트를 장치에 적용했습니다. 적용하려면 재부팅하십시오!</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>설정 업데이트: 성공 %1개, 실패 %2개.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>장치 구성을 저장했습니다.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>설정 저장이 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>설정 저장에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>장치 구성을 저장했으며 재부팅합니다!</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>장치 시스템을 재부팅하는 중입니다. 최소 1분 기다려 주십시오!</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>깜박임 중지</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>장치 깜박임 시작/중지가 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>장치 깜박임 시작/중지에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>값 변경 시 트리거</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>알람 변경 시 트리거</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>임계값 트리거</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, 상한 임계값:%1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, 하한 임계값:%1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>대화 상자를 닫는 중입니다.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>최대 고정 Lua 스레드 수 %1<byte value="xd"/>
최대 트리거 수 %2<byte value="xd"/>
최대 조건 수 %3<byte value="xd"/>
사용 중인 Lua 스레드 %4<byte value="xd"/>
사용 중인 트리거 %5<byte value="xd"/>
사용 중인 트리거 조건 %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>장치에서 스크립트를 읽는 중...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>스크립트 최대 개수에 도달하여 더 이상 추가할 수 없습니다!</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>스크립트 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>트리거 최대 개수에 도달하여 더 이상 추가할 수 없습니다!</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>트리거 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>DIO 및 AIO 조건만 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>현재 선택한 트리거%1 조건을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>장치에 스크립트를 쓰는 중...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>장치 JSON 설정 조회</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>장치가 보고한 설정은 %1바이트로, 이 도구가 읽는 %2바이트보다 큽니다.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>장치 JSON 설정 블록 %1 읽기</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> %1데이터 바이트를 반환했습니다(요청 %2바이트).</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>장치 JSON 설정 블록 %1 전송</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>장치 JSON 설정 적용</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>고정 스크립트%1 파일 블록 %2 읽기</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>트리거 스크립트%1 파일 블록 %2 읽기</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> 읽지 않음: 스크립트는 최대 %1바이트입니다.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>장치 스크립트 설정 읽기</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>고정 스크립트%1 스택 크기 읽기</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>트리거 이벤트 읽기(시작 %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>고정 스크립트%1 파일 블록 %2 쓰기</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>트리거 스크립트%1 파일 블록 %2 쓰기</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>트리거 %1(조건 %2개)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>스크립트가 없는 트리거의 조건은 쓰지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>장치는 트리거 조건을 최대 %1개까지 받습니다. 쓰지 않음: %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>고정 스크립트%1 스택 크기 쓰기</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>트리거 조건 쓰기(%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>스크립트 설정 쓰기</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>설정 파일(%1)의 블록 %2이(가) %3바이트입니다(512바이트 필요).</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>인증서 파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>인증서 파일 %1이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1은(는) PEM 인증서가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1은(는) PEM 개인 키가 아닙니다.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>서버 키 %1이(가) 서버 인증서 %2에 속하지 않습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 설정 정의 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 설정 정의 읽기가 오류 코드 %4을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 열거 문자열 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 열거 문자열 읽기가 오류 코드 %4을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 전체 설정값 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 전체 설정값 읽기가 오류 코드 %4을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 설정(%4) 값 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>주소(%1) 유형(%2) SP(%3) 설정(%4) 값 읽기가 오류 코드 %5을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>모듈%1 설정을 읽는 중...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>%1의 설정을 모두 읽지 않았습니다. 먼저 &quot;모두 읽기&quot;로 읽으십시오.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>모듈(%1) 저장 플래그 설정이 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>모듈(%1) 저장 플래그 설정에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>%1의 설정을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>저장할 SP 목록 파일 이름</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>SP 목록 파일(*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>저장할 파일 %1을(를) 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>모듈 목록 조회가 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>모듈 목록 조회에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>모듈%1 조회가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>모듈%1 정보 조회에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>모듈%1 설정</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>모듈%1 재초기화 명령이 성공했습니다.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>모듈%1 재초기화가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>모듈%1 재초기화에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>스크립트 모듈 %1을(를) 다시 시작했습니다.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>스크립트 모듈 %1을(를) 다시 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>장치 설정을 읽는 중...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>모듈%1 항목 수 가져오기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>모듈%1 항목 수 가져오기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>설정 변경 사항을 적용하는 중...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>모듈%1 설정 항목 %2을(를) 변경하지 못했습니다.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>모듈%1 IO(%2) 값 조회가 오류 코드 %3을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>모듈%1 IO(%2) 값 조회에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>설정 파일(%1) 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>설정 파일(%1) 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>파일(%1) 정보 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>파일(%1) 정보 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation> 기본 설정</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>장치 현재 범주 변경이 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>장치 현재 범주 변경에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>설정이 변경되었습니다. 저장하려면 예를, 취소하려면 아니요를 선택하십시오.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>문자열을 모두 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>설정 항목%1 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>설정 항목%1 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>설정 항목%1 열거 문자열 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>설정 항목%1 열거 문자열 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>설정 항목%1 값 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>설정 항목%1 값 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>설정 항목%1 파일 정보 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>설정 항목%1 파일 정보 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>모듈%1 설정 항목%2 읽기가 오류 코드 %3을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>모듈%1 설정 항목%2 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>모듈%1 설정 항목%2 열거 문자열 읽기가 오류 코드 %3을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>모듈%1 설정 항목%2 열거 문자열 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>모듈%1 설정 항목%2 값 읽기가 오류 코드 %3을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>모듈%1 설정 항목%2 값 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>장치 현재 범주 변경</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>장치 현재 범주 변경: 장치가 범주 %2이(가) 아닌 범주 %1을(를) 확인했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>설정 항목%1 읽기</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>설정 항목%1 열거 문자열 읽기</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>설정 항목%1 값 읽기</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>설정 항목%1 파일 정보 읽기</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%2개 항목 중 %1개를 읽었습니다.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>주소(%1) 유형(%2) SP(%3) 설정 정의 읽기</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>주소(%1) 유형(%2) SP(%3) 열거 문자열 읽기</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>주소(%1) 유형(%2) SP(%3) 전체 설정값 읽기</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>주소(%1) 유형(%2) SP(%3) 설정(%4) 값 읽기</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>모듈의 %2 포인트는 모두 %1개이지만 SP 번호는 65535까지만 가능합니다. 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>장치가 더 이상 응답하지 않습니다. %1의 설정을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>%1의 설정을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>모듈(%1) 저장 플래그 설정</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>모듈 목록 조회</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>모듈%1 정보 조회</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>모듈%1 재초기화</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>모듈%1 항목 수 가져오기</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>모듈%1 IO(%2) 값 조회</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>저장 및 빠른 재부팅</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>시스템 재부팅</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>장치 깜박임 시작/중지</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>다음 스크립트에 장치의 텍스트 인코딩으로 나타낼 수 없는 문자가 있습니다: %1. 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>모듈%1 설정 항목%2 읽기</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>모듈%1 설정 항목%2 열거 문자열 읽기</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>모듈%1 설정 항목%2 값 읽기</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> 읽지 않음: 한 번의 조회에 포함되는 스크립트는 모두 합쳐 최대 %1바이트이며, 이후 스크립트는 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>스레드 %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>트리거 %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>스크립트 설정을 쓰지 않았습니다. 장치는 이전 개수를 유지합니다.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>설정 파일(%1) 읽기</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>파일(%1) 정보 읽기</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>장치 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>저장할 파일 %1을(를) 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>파일 %1에 모든 데이터를 쓰지 못했습니다. 기록: %2바이트, 예상: %3바이트</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>파일 %1을(를) 불러올 수 없습니다!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>파일 %1이(가) 장치에 비해 너무 큽니다: %2바이트, 최대 %3바이트.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>파일 %1에서 모든 데이터를 읽지 못했습니다. 읽음: %2바이트, 예상: %3바이트</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>빈 파일은 장치에 쓸 수 없습니다. 아무것도 전송되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>%2바이트 중 %1바이트를 받았습니다.</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Lua 스레드</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>인덱스:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>스택 크기</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>트리거 스크립트</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>고정 스레드 스크립트</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>스택 크기는 1부터 2147483647까지의 정수여야 합니다.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>트리거 조건</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>SP 유형</translation>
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
        <translation>모듈 주소(본체는 0)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>SP 인덱스(1부터 시작)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>DIO 트리거 조건</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>값 변경 시 트리거</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>경고 단계 변경 시 트리거</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>AIO 트리거 조건</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>임계값 통과 시 트리거</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>High</source>
        <translation>상한</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>하한</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>트리거 %1의 트리거 조건</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>모듈 주소는 0부터 65535까지의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>SP 인덱스는 1부터 65535까지의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>임계값은 유한한 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>상한 임계값은 하한 임계값보다 커야 합니다!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>보안 암호 설정</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>암호 재입력</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>암호가 필요합니다!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>입력한 암호가 서로 다릅니다!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>암호가 틀렸습니다!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>장치 설정 도구</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>브로드캐스트 검색</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>네트워크 인터페이스</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>초기 설정</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>장치 그룹 추가</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>그룹 이름 편집</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>현재 그룹 삭제</translation>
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
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>설정 버전</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>IOS 날짜</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>장치 시간</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>직렬 포트 설정</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>보드 레이트</translation>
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
        <translation>데이터 비트 8, 정지 비트 1, 패리티 없음</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>설정 읽기</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>변경 사항 적용</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>설정 모드</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>quorin 정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>네트워크로 설정</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>COM으로 설정</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII 텍스트를 바이너리 파일로 변환</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>XOAUTH2 토큰 유틸리티</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>수동 IPv6 주소 사용</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>수동 IPv6 주소</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>IPv6 접두사 길이</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>수동 IPv6 게이트웨이</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>수동 IPv6 DNS</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>IPv4 사용</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>IPv4 DHCP 사용</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>IPv4 DHCP DNS 사용</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>호스트 IPv4 주소</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>IPv4 DNS 서버</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>NTP 시간 동기화 사용</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP 서버</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>NTP 포트</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Modbus TCP 사용</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Modbus TCP 포트(502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modbus TCP 모드</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>클라이언트 모드의 Modbus TCP 서버 IP</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Modbus TCP 유휴 시간 제한(분)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>BACnet 사용</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>BACnet 장치 ID</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>보고 간격(초)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>신뢰할 수 있는 CA 번들</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>IFTTT 사용</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>IFTTT WebHooks 키</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>하드웨어 버전</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>하드웨어 하위 버전</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>소프트웨어 하위 버전</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>펌웨어 날짜</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>보안 설정 포트(변경 후 다시 검색)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>스크립트 라이선스 수</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>전원 투입 시 DO 상태 설정 방법</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>DO1 기본값</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>DO2 기본값</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>DO3 기본값</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>DO4 기본값</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>AI1 선형 변환</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>AI2 선형 변환</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>AI3 선형 변환</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>AI4 선형 변환</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>AI5 선형 변환</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>AI6 선형 변환</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>AI7 선형 변환</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>AI8 선형 변환</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>센터 유형 상태 LED</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>TCP 센터 1 서버</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>TCP 센터 1 포트</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>TCP 센터 1 통신 키</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>TCP 센터 1 연결 유형</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>TCP 센터 1 CA 검사 강제</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>TCP 센터 1 TLS 검증 유형</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>TCP 센터 1 루트 CA 파일</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>TCP 센터 1 클라이언트 인증서</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>TCP 센터 1 클라이언트 키 파일</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>TCP 센터 1 키 파일 암호</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>TCP 센터 1 위치 설명</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>TCP 센터 2 서버</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>TCP 센터 2 포트</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>TCP 센터 2 통신 키</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>TCP 센터 2 연결 유형</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>TCP 센터 2 CA 검사 강제</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>TCP 센터 2 TLS 검증 유형</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>TCP 센터 2 루트 CA 파일</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>TCP 센터 2 클라이언트 인증서</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>TCP 센터 2 클라이언트 키 파일</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>TCP 센터 2 키 파일 암호</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>TCP 센터 2 위치 설명</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>SNMP 사용</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>시스템 설명</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>시스템 위치</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>IPv4 읽기 전용 SNMP v1/v2 커뮤니티</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>IPv4 읽기/쓰기 SNMP v1/v2 커뮤니티</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>IPv6 읽기 전용 SNMP v1/v2 커뮤니티</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>IPv6 읽기/쓰기 SNMP v1/v2 커뮤니티</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>SNMP v3 사용자</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>SNMP 설정 파일(전문가 전용)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>SNMP 트랩 사용</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>주기적 SNMP 트랩 사용</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>SNMP 트랩 버전</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>SNMP 트랩 호스트(&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>SNMP v2c 트랩 커뮤니티</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>SNMP v3 트랩 보안 이름</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>SNMP v3 트랩 인증 방식</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>SNMP v3 트랩 인증 암호</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>SNMP v3 트랩 암호화 방식</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>SNMP v3 트랩 암호화 암호</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>SNMP v3 트랩 수신자 엔진 ID</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>이벤트에 SNMP inform 사용</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>SNMP inform 시간 제한(초)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>SNMP inform 재시도 횟수</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>SNMP inform 주기 수</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>SNMP inform 다시 알림 간격(분)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>COM 모드</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>문자 간격(ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>COM 스크립트 스레드 스택</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>데이터 비트</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>패리티</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>COM 스크립트</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>이메일 알림 사용</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>하루 최대 발송 이메일 수(0은 무제한)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>이메일 발송 간격(분)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>일일 이메일 보고서 사용</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>일일 이메일 발송 시각</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP 서버</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTP 포트</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>발신자 사용자 이름</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>발신자 암호</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>SASL 사용</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>SMTP에 SSL 사용</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>SSL 피어 검증 강제</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>프록시 URL</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>프록시 인증 사용자</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>프록시 인증 암호</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>수신자</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>이벤트 이메일 재발송 횟수</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>이벤트 이메일 재발송 간격(분)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>이메일 테스트</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>MQTT 센터 유형</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>MQTT 버전</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>킵얼라이브 시간(초)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>클린 세션</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>리테인 발행(대부분의 클라우드에서 미지원)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Will 옵션 사용</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>Will QoS</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Will 유지</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Will 토픽</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>연결 유형</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>CA 검사 강제</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>CA 유형</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>루트 CA 파일</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>클라이언트 인증서</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>클라이언트 키</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>키 파일 암호</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>WebSocket 경로</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>발행 시간 제한(초)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>센터 IP 또는 도메인</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>클라이언트 ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>토픽 접두사</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>토픽 접미사</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>보고 데이터 형식</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>IoT 센터</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>인증 방식</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>공유 액세스 키</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>속성 데이터 전송</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>트윈 데이터 전송</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>엔드포인트</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>사물 이름</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>섀도우 데이터 전송</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Tuya IoT 센터</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>포트(기본값 8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>장치 시크릿</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>Home Assistant 서버 IP</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>노드 ID</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>노드 이름</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>SP(감시 포인트) 이름</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP 사용</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>제어 가능</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>데이터 기록 사용</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>경고 값</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>경고 수준</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>경고 방식</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>경고 지연 시간(초)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>일시 잠금 사용</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>잠금 값</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>잠금 시간(초)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>D0 설명</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>D1 설명</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>경보 메시지</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>IFTTT 이벤트 이름</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>값 정밀도</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>값 단위</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>보고 변화량 임계값(0은 사용 안 함)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>주기적 데이터 전송 안 함</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>경고 유형</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>경고 지연 시간(초)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>히스테리시스 대역</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>1단계 경고 사용</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>1단계 경고 상한 임계값</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>1단계 경고 하한 임계값</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>2단계 경고 사용</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>2단계 경고 상한 임계값</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>2단계 경고 하한 임계값</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>3단계 경고 사용</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>3단계 경고 상한 임계값</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>3단계 경고 하한 임계값</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>1단계 상한 경고 메시지</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>1단계 하한 경고 메시지</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>2단계 상한 경보 메시지</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>2단계 하한 경보 메시지</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>3단계 상한 경보 메시지</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>3단계 하한 경보 메시지</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>열거 값</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>IoT 센터 1 설정</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>IoT 센터 2 설정</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>VEK 센터 설정</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>SNMP 설정</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>이메일 알림 설정</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>COM1(RS485) 설정</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>그룹 내 모두 삭제</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>네트워크 설정 전에 인증서를 설정해야 합니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>포트 %1에 IPv6/UDP를 바인딩할 수 없습니다. 다른 인스턴스가 실행 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>UDP를 %1:%2에 바인딩하지 못했습니다. 다른 인스턴스가 실행 중이거나 IP가 변경되었을 수 있습니다.<byte value="xd"/>
IP가 변경되었으면 예를 선택하여 네트워크 인터페이스를 변경하십시오. 그렇지 않으면 아니요를 선택하여 종료하십시오.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>새 설정은 프로그램을 다시 실행한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다. 디렉터리에 대한 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Talvoran 장치 설정 도구 V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>이 버전의 장치는 이 도구로 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>새 장치입니다.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>장치의 시간 차이가 너무 큽니다. 배터리가 소모되었을 수 있습니다.<byte value="xd"/>
배터리를 교체하거나 설정하기 전에 시간을 다시 동기화하십시오.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>공장 기본 암호를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>이전 인증서를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>이전 암호를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>설정 인증서가 이 도구의 것이 아닙니다.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>깜박임 중지</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>검색 또는 명령이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>장치 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>이 그룹의 모든 장치를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>로컬 시간이 장치에 동기화되었습니다</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>시간 동기화 응답이 없습니다. 다시 검색하거나 장치를 업그레이드해야 합니다.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>%1:%2에서 수신 대기할 수 없습니다. 다음 검색에서 다시 시도합니다.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 아래에 그룹 추가</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>그룹 수정: </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>하위 그룹이 있어 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>이 그룹의 장치 목록이 비어 있지 않아 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>확인하십시오</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>그룹 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>이 기능은 이 빌드에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>장치가 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>이 유형의 장치는 IP 설정이 필요 없으며 설정 인증서만 전송합니다. 장치를 초기화하려면 예를, 취소하려면 아니요를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>설정 CA 업로드 중...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>장치에 설정 CA를 업로드하지 못했습니다. 설정을 중단합니다!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>설정 인증서 업로드 중...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>장치에 설정 인증서를 업로드하지 못했습니다. 설정을 중단합니다!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>설정 키 업로드 중...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>장치에 설정 키를 업로드하지 못했습니다. 설정을 중단합니다!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>네트워크 설정을 업데이트하고 TLS 설정을 시작하는 중...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>장치 초기 설정이 실패했습니다!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>직렬 포트를 열 수 없습니다. 다른 프로그램에서 사용 중일 수 있습니다!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>유효한 장치를 감지할 수 없습니다!</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>로그인 이름 또는 암호가 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>설정 모드로 들어갈 수 없습니다.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>유형 %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>이 장치 버전은 이 도구로 구성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>장치 버전 조회 오류입니다.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>구성에서 오류를 반환했습니다(항목).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>장치 구성을 저장했으며 재부팅합니다!</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>장치 구성을 저장했습니다.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>재부팅 명령에 대한 응답이 없습니다!</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>구성 저장 명령에 대한 응답이 없습니다!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>파일 %1이(가) 장치에 비해 너무 큽니다: %2바이트, 최대 %3바이트.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation> 기본 설정</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>장치 현재 범주 변경이 오류 코드 %1을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>장치 현재 범주 변경에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>설정이 변경되었습니다. 저장하려면 예를, 취소하려면 아니요를 선택하십시오.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>설정 업데이트: 성공 %1개, 실패 %2개.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>장치 설정을 읽는 중...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>문자열을 모두 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>설정 변경 사항을 적용하는 중...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>설정 항목%1 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>설정 항목%1 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>설정 항목%1 열거 문자열 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>설정 항목%1 열거 문자열 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>설정 항목%1 값 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>설정 항목%1 값 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>설정 항목%1 파일 정보 읽기에 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>설정 항목%1 파일 정보 읽기가 오류 코드 %2을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>장치 현재 범주 변경</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>설정 항목%1 읽기</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>설정 항목%1 열거 문자열 읽기</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>설정 항목%1 값 읽기</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>설정 항목%1 파일 정보 읽기</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%2개 항목 중 %1개를 읽었습니다.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>장치가 로그인을 요구합니다. 로그인 이름을 입력하십시오!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>장치 수동 추가</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(우선 사용)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>현재 인증서 사용</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>이전 인증서 사용</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>시도</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>IP 주소가 필요합니다!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>잘못된 IPv6 주소 %1입니다.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>링크 로컬 주소 %1에는 &quot;%&quot; 뒤에 인터페이스를 지정해야 합니다(예: %1%eth0).</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>잘못된 IPv4 주소 %1입니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>%1:%2에 연결할 수 없습니다.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>오류 메시지:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>%1:%2에 로그인할 수 없습니다. 암호가 틀렸을 수 있습니다!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>장치의 로그인 결과가 너무 짧습니다(%1바이트, %2바이트 필요).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>장치 정보 조회</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>설정 수정</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>%1 설정 수정</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>새 장치 초기 설정</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>네트워크 설정 및 설정 인증서 업로드</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>DHCP에서 받은 DNS 사용</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>수동 할당</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>호스트 IP</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>게이트웨이 IP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNS 서버 IP</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>잘못된 IP 주소</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>잘못된 서브넷 마스크</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>잘못된 게이트웨이 IP 주소</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/게이트웨이 설정이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>잘못된 DNS IP 주소</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다. 디렉터리에 대한 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>리디렉션 URL이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>리디렉션 URL의 로컬 포트 오류</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>%1에서 수신 대기할 수 없습니다</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>네트워크 요청 실패: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>리디렉션 URL은 http://로 시작해야 합니다</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>리디렉션 URL의 호스트는 127.0.0.1 또는 localhost여야 합니다</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>리디렉션 URL에는 경로가 없어야 합니다</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>브라우저가 이 요청의 state 없이 돌아왔습니다.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>브라우저가 잘못된 state로 돌아왔습니다: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>공급자가 권한 부여를 거부했습니다: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>브라우저가 권한 부여 코드 없이 돌아왔습니다.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>%1분 안에 브라우저의 응답이 없어 권한 부여를 중지했습니다.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>토큰 엔드포인트가 %1초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>토큰 엔드포인트의 응답이 JSON이 아닙니다.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>토큰 엔드포인트의 응답에 &quot;refresh_token&quot;이 없습니다.</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>클라이언트 ID는 비워 둘 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>%1 요청이 전송되지 않았습니다. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1 응답이 너무 짧습니다(%2바이트, %3바이트 필요).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>네트워크 인터페이스 선택</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>네트워크 인터페이스</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>시간대 선택</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>대륙</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>도시 검색</translation>
    </message>
    <message>
        <source>City</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>UTC 오프셋</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>도시를 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>인증서 %1이(가) 없거나 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>인증서 %1이(가) 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>개인 키 %1이(가) 없거나 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>개인 키 %1이(가) 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1이(가) 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>%1:%2에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>%1:%2 또는 %3:%4에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>장치 IP와 호스트 IP가 같은 서브넷에 있는지 확인하십시오.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>오류 메시지:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>다른 요청이 아직 응답을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>세션이 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>장치가 아직 로그인을 수락하지 않았습니다.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>요청이 한 프레임에 담을 수 있는 길이를 초과합니다.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>알 수 없는 요청 클래스입니다.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>요청 중에 연결이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>암호가 틀려 연결하지 못했습니다!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>반환된 데이터 길이 오류입니다.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>세션을 닫는 중입니다.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>장치가 연결을 거부했습니다: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>SNMP v3 사용자 추가</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>권한: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>읽기/쓰기</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>보안 수준</translation>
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
        <translation>인증 설정</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>해시 방식</translation>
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
        <translation>인증 암호(최소 8자)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>암호화 설정</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화 방식</translation>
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
        <translation>암호화 암호(최소 8자)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>사용자 이름은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>사용자 이름이 너무 깁니다. UTF-8로 최대 31바이트입니다!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>사용자 이름에는 &apos;,&apos; 또는 &apos;;&apos;를 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>인증 암호는 8자 이상이어야 합니다!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>인증 암호가 너무 깁니다. UTF-8로 최대 63바이트입니다!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>암호화 암호는 8자 이상이어야 합니다!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>암호화 암호가 너무 깁니다. UTF-8로 최대 63바이트입니다!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>현재 인증서</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>루트 CA: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>장치 설정 서버 인증서:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>장치 설정 서버 키: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>관리 클라이언트 인증서: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>관리 클라이언트 키: </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>이전 인증서로 이동</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>이전 인증서</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>여러 장치를 쉽게 관리할 수 있도록 모든 장치에서 공통으로 사용할 장치 암호를 여기에서 설정하십시오. 공장 암호와 달라야 합니다.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 암호</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>이전 암호</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>보안상의 이유로 장치의 공장 암호를 계속 사용하지 마십시오</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>장치 암호는 UTF-8로 최대 %1바이트까지 가능합니다.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다. 디렉터리에 대한 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>인증서 파일 %1이(가) 없거나 열 수 없습니다</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>잘못된 인증서 파일</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>CA 파일을 선택하십시오</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>인증서 (*pem);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>인증서 파일을 선택하십시오</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>키 파일을 선택하십시오</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>키 파일 (*key);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>인증서 (*pem);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>CA 파일 (*pem);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>인증서 정보</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>장치 그룹</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>장치 그룹 ID: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>장치 그룹 이름이 필요합니다!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>장치의 파일</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>읽어서 보기</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>읽기 및 내보내기</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>편집 내용으로 업데이트</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>파일에서 업데이트</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>저장할 파일 이름</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>불러올 파일 이름</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>이메일 테스트</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>이메일 테스트를 하기 전에 이메일 관련 설정이 저장되고 장치가 재부팅되었는지 확인하십시오. 이메일 관련 설정은 장치가 시작될 때 한 번만 로드됩니다. 이메일 발송에는 마지막으로 저장된 설정이 사용됩니다.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>이메일 내용</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>테스트 이메일입니다.
스팸으로 처리되지 않도록 이메일 길이를 늘려야 할 수도 있지만, 최대 길이는 256바이트입니다.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Talvoran 장치에서 보낸 테스트 이메일입니다</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>발송 결과</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>네트워크 설정이 아닙니다!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>오른쪽 버튼을 클릭하여 이메일 발송을 테스트하십시오.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>이 기능은 네트워크 설정 모드에서만 실행할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>장치에서 읽지 않음</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>잘못된 IP 주소입니다.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>잘못된 서브넷 마스크입니다.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>잘못된 게이트웨이 IP입니다.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>잘못된 설정입니다. IP 주소와 게이트웨이가 같은 네트워크에 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP:%u.%u.%u.%u, 마스크:%u.%u.%u.%u, 게이트웨이:%u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>SNMP v3 사용자 관리</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>SNMP v3 사용자 추가</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>읽기/쓰기</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>사용자를 5명보다 많이 추가할 수 없습니다!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>네트워크 설정이 아닙니다!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>장치에서 SNMP v3 사용자를 추가하지 못했습니다. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>모든 SNMP v3 사용자를 삭제하시겠습니까? 이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>장치에서 SNMP v3 사용자를 지우지 못했습니다. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>이 속성은 네트워크 설정 모드에서만 수정할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>OAuth2 토큰 도구</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>OAuth2 이메일 공급자</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST(개인)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>Outlook 테넌트 ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>클라이언트 ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>클라이언트 암호</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>승인된 리디렉션 URL</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>새로 고침 토큰 가져오기</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>새로 고침 토큰</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>파일에 쓸 수 없습니다: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>파일 쓰기가 완료되지 않았습니다!</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>새 장치 초기 설정</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>네트워크 설정 및 설정 인증서 업로드</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>IPv4 사용</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4 설정</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>DHCP에서 받은 DNS 사용</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>수동 할당</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>호스트 IP</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>게이트웨이 IP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNS 서버 IP</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>수동 IPv6 주소 사용
(대부분의 경우 IPv6 주소를 수동으로 설정할 필요가 없습니다)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>접두사 길이</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다. 디렉터리에 대한 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>잘못된 IPv6 접두사 길이</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>잘못된 IPv6 주소</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>잘못된 IPv6 게이트웨이 주소</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>잘못된 IPv6 DNS 주소</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>잘못된 IP 주소</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>잘못된 서브넷 마스크</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>잘못된 게이트웨이 IP 주소</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/게이트웨이 설정이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>잘못된 DNS IP 주소</translation>
    </message>
</context>
</TS>
