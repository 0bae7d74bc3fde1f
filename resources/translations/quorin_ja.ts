<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII テキストをバイナリファイルへ</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>バイナリファイルに保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>保存するファイル名を指定してください</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>ファイルを完全に保存できませんでした。書き込み: %1 バイト、予定: %2 バイト</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>読み込んでエクスポート</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>ファイルから更新</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>保存するファイル名</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>読み込むファイル名</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>証明書ファイルの情報</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>デバイス固有情報の確認</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>ホスト名の確認(一意である必要があります)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>デバイスのホスト名:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>これを維持</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>新しいホスト名</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>ホストIPの確認(一意である必要があります)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>デバイスのホストIP:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>新しいホストIP</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>デバイスのサブネットマスク:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>新しいサブネットマスク</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>デバイスのゲートウェイ:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>新しいゲートウェイ</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>BACnet IDの確認(一意である必要があります)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>デバイスのBACnet ID:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>新しいBACnet ID</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>ホスト名を空にすることはできません!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>無効なIPアドレスです</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>無効なサブネットマスクです</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>無効なゲートウェイIPアドレスです</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/ゲートウェイの設定が正しくありません</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>一意のBACnetデバイスID番号を割り当てる必要があります!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>BACnetデバイスIDが無効です。0から%1までの整数を指定してください!</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>ネットワーク経由で設定</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> 終了 </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>現在の証明書を使用</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>以前の証明書を使用</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> 接続 </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>証明書を更新</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>以前の証明書セットを使用しています。現在の証明書セットに更新する必要があります。</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>パスワードを更新</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>デバイスのパスワードをシステム設定の現在のパスワードに更新</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> 検出 </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> 保存 </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> 再起動 </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>プログラムをすばやく再起動</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>システム再起動</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>システムを再起動します(時間がかかり、約30秒必要です)</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>ファクトリーアップグレード</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>オンラインアップデート</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> テンプレート設定 </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>IO状態</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>照会</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>デバイスのモジュールを照会</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>バススキャン</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>IO値</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>モジュール設定</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>工場出荷時の初期状態に戻す</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>IO設定</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>すべて読み込む</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>SPリストを保存</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>すべてのSPリストをファイルにエクスポートします。</translation>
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
        <translation>キー</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>列挙</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>テクニカルサポート情報</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>デバイス内のスクリプト</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>デバイスのスクリプトを照会</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>デバイスに適用</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>グローバルタイマー数</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>グローバル変数の数</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>スクリプトスレッド</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>新しいLuaスクリプトスレッドを追加</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Luaスクリプトまたはスタックサイズを変更</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>選択したスクリプトスレッドを削除</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>スタックサイズ</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>トリガースクリプト</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>新しいトリガースクリプトを追加</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>選択したトリガースクリプトを編集</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>選択したトリガーを削除</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>スクリプトの内容</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>トリガーイベント</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>トリガーイベントを追加</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>トリガーイベントを編集</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>選択したトリガーイベントを削除</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>SPの種類</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>モジュールアドレス</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>SPインデックス</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>ネットワーク経由で%1を設定</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>ネットワーク経由で%1(GBK)を設定</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>デバイス設定をテンプレートにエクスポート</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>テンプレートから設定をインポート</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> 応答がありません。</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> エラーコード %1 が返されました。</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>デバイスカテゴリの照会</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>カテゴリ%1 サブ%2の照会</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>カテゴリ%1 サブ%2 タイプ%3の照会</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>実行状態数の照会</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>実行状態の読み込み</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>デバイスの設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>デバイスから返されたJSONデータの形式が正しくありません</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>保存する設定ファイル名を指定</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>デバイス設定ファイル(*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>書き込み用にファイルを開けません。</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>JSONテンプレートファイルを選択</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>テンプレートファイル(*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>デバイスの設定を送信しています...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>設定テンプレートを適用しました!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>SNMP v3ユーザーレコードは%1バイトです。</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>別の要求がまだ応答を待っています。</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>SNMP v3ユーザーの追加に応答がありません。</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>SNMP v3ユーザーの追加でエラーコード%1が返されました</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>SNMP v3ユーザーの追加</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>SNMP v3ユーザーの消去に応答がありません。</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>SNMP v3ユーザーの消去でエラーコード%1が返されました</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>SNMP v3ユーザーの消去</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>メールを送信しています。最大2分お待ちください...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>返されたデータの長さが正しくありません。</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>テストメール送信の応答データが長すぎます。</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>テストメール送信でエラーコード%1が返されました</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>テストメール送信に応答がありません。</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>テストメール送信</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>証明書%1の更新</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>証明書%1の更新に応答がありません。</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>証明書%1の更新でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>現在の証明書に更新すると、デバイスとの接続が切断されます。保存されていない変更はすべて失われます。続行しますか? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>設定用の証明書を更新しています...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>新しい証明書の適用に応答がありません。</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>新しい証明書の適用でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>新しい証明書の適用</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>現在のプロジェクトのすべてのデバイスで使用するパスワードがまだ設定されていません。メイン画面のシステムメニューで設定してください。</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>現在のパスワードは%1バイトを超えており、デバイスで受け付けられません。</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>デバイスのパスワードを現在使用中のパスワードに変更しますか? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>パスワード変更に応答がありません。</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>パスワード変更でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>アップグレードファイルを選択</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>IOSファイル(*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>ファイル%1を開けません。</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>アップグレードファイル%1は%2 MiBを超えています。</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>アップグレードファイル%1は空です。</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>デバイスのIOSファイルを送信しています...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>アップグレードファイルのブロック%1の送信に応答がありません。</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>アップグレードファイルのブロック%1の送信でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>アップグレードファイルのブロック%1の送信</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>IOSファイルを検証しています...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>アップグレードファイルをデバイスに送信しました。適用するには再起動してください!</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>アップグレードファイルの検証に応答がありません。</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>アップグレードファイルの検証に失敗しました。中止します!</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>アップグレードファイルの検証でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>アップグレードファイルの検証</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>オンラインアップデートのサイトが設定されていません(quorin.iniのConfig/UpdateSite)。</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>アップデートサイトに接続しています...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>アップデート照会コマンドに応答がありません。</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>アップデート照会コマンドでエラーコード%1が返されました</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>アップデート照会コマンド</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>利用可能なアップデートはありません。</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>製品が正常に動作している場合、通常はアップデートの必要はありません。オンラインアップグレードはリスクのある操作で、デバイスが使用できなくなる可能性があります。当社から通知を受け取った場合、またはすでに当社のテクニカルサポートとメールでやり取りしている場合にのみ、アップグレードを進めてください。<byte value="xd"/>
%1個のパーツが更新されます。ベンダー情報:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>パーツ%1をダウンロードしています...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>パーツ%1のダウンロードに応答がありません!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>パーツ%1のダウンロードでエラーコード%2が返されました</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>パーツ%1のダウンロード</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>パーツ%1のファイル%2のダウンロードに失敗しました!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>アップデートを適用しています...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>アップデートの適用に応答がありません!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>アップデートの適用でエラーコード%1が返されました</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>アップデートの適用</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>アップデートをデバイスに適用しました。有効にするには再起動してください!</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>設定の更新: 成功%1件、失敗%2件。</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>デバイスの設定を保存しました。</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>設定の保存でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>設定の保存に応答がありません。</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>デバイスの設定を保存しました。再起動しています。</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>デバイスのシステムを再起動しています。少なくとも1分お待ちください!</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>点滅停止</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>デバイスの点滅開始/停止でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>デバイスの点滅開始/停止に応答がありません。</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>値変化でトリガー</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>アラーム変化でトリガー</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>しきい値でトリガー</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>、上限しきい値:%1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>、下限しきい値:%1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>ダイアログを閉じています。</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>固定Luaスレッドの最大数 %1<byte value="xd"/>
トリガーの最大数 %2<byte value="xd"/>
条件の最大数 %3<byte value="xd"/>
有効なLuaスレッド %4<byte value="xd"/>
有効なトリガー %5<byte value="xd"/>
有効なトリガー条件 %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>デバイスからスクリプトを読み込んでいます...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>スクリプト数が上限に達したため、これ以上追加できません!</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>スクリプト%1を削除しますか?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>トリガー数が上限に達したため、これ以上追加できません!</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>トリガー%1を削除しますか?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>編集できるのはDIOとAIOの条件だけです。</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>選択中のトリガー%1の条件を削除しますか?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>デバイスにスクリプトを書き込んでいます...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>デバイスのJSON設定の照会</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>デバイスが報告した設定は%1バイトで、このツールが読み取れる%2バイトを超えています。</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>デバイスのJSON設定ブロック%1の読み取り</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> %1データバイトが返されました(要求は%2バイト)。</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>デバイスのJSON設定ブロック%1の送信</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>デバイスのJSON設定の適用</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>固定スクリプト%1のファイルブロック%2の読み取り</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>トリガースクリプト%1のファイルブロック%2の読み取り</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> 読み取りませんでした: スクリプトは最大%1バイトです。</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>デバイスのスクリプト設定の読み取り</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>固定スクリプト%1のスタックサイズの読み取り</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>トリガーイベントの読み取り(開始%1、%2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>固定スクリプト%1のファイルブロック%2の書き込み</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>トリガースクリプト%1のファイルブロック%2の書き込み</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>トリガー%1(条件%2件)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>スクリプトのないトリガーの条件は書き込まれませんでした: %1。</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>デバイスが受け付けるトリガー条件は最大%1件です。書き込まれなかったもの: %2。</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>固定スクリプト%1のスタックサイズの書き込み</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>トリガー条件の書き込み(%1、%2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>スクリプト設定の書き込み</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>設定ファイル(%1)のブロック%2は%3バイトです(512バイトが必要)。</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>証明書ファイル%1を開けません。</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>証明書ファイル%1は空です。</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1はPEM証明書ではありません。</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1はPEM秘密鍵ではありません。</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>サーバー鍵%1はサーバー証明書%2に対応していません。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の設定定義の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の設定定義の読み込みでエラーコード%4が返されました。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の列挙文字列の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の列挙文字列の読み込みでエラーコード%4が返されました。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の全設定値の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の全設定値の読み込みでエラーコード%4が返されました。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の設定(%4)の値の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の設定(%4)の値の読み込みでエラーコード%5が返されました。</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>モジュール%1の設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>%1の設定がすべて読み込まれていません。先に「すべて読み込む」で読み込んでください。</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>モジュール(%1)の保存フラグの設定でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>モジュール(%1)の保存フラグの設定に応答がありません。</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>%1の設定の書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>保存するSPリストのファイル名</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>SPリストファイル(*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>保存用にファイル%1を開けません!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>モジュール一覧の照会でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>モジュール一覧の照会に応答がありません。</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>モジュール%1の照会でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>モジュール%1の情報の照会に応答がありません。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>モジュール%1の設定</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>モジュール%1の再初期化コマンドが成功しました。</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>モジュール%1の再初期化でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>モジュール%1の再初期化に応答がありません。</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>スクリプトモジュール%1を再起動しました。</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>スクリプトモジュール%1の再起動に失敗しました!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>デバイスの設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>モジュール%1の項目数の取得でエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>モジュール%1の項目数の取得に応答がありません。</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>設定の変更を適用しています...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>モジュール%1の設定項目%2の変更に失敗しました。</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>モジュール%1のIO(%2)の値の照会でエラーコード%3が返されました。</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>モジュール%1のIO(%2)の値の照会に応答がありません。</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>設定ファイル(%1)の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>設定ファイル(%1)の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>ファイル(%1)の情報の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>ファイル(%1)の情報の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>のメイン設定</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>デバイスの現在のカテゴリの変更でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>デバイスの現在のカテゴリの変更に応答がありません。</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>設定が変更されています。保存する場合は「はい」を、破棄する場合は「いいえ」を選択してください。</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>すべての文字列を取得できませんでした。</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>設定項目%1の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>設定項目%1の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>設定項目%1の列挙文字列の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>設定項目%1の列挙文字列の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>設定項目%1の値の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>設定項目%1の値の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>設定項目%1のファイル情報の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>設定項目%1のファイル情報の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>モジュール%1の設定項目%2の読み込みでエラーコード%3が返されました。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>モジュール%1の設定項目%2の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>モジュール%1の設定項目%2の列挙文字列の読み込みでエラーコード%3が返されました。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>モジュール%1の設定項目%2の列挙文字列の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>モジュール%1の設定項目%2の値の読み込みでエラーコード%3が返されました。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>モジュール%1の設定項目%2の値の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>デバイスの現在のカテゴリの変更</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>デバイスの現在のカテゴリの変更: デバイスが確認したカテゴリは%2ではなく%1でした。</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>設定項目%1の読み込み</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>設定項目%1の列挙文字列の読み込み</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>設定項目%1の値の読み込み</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>設定項目%1のファイル情報の読み込み</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%2項目中%1項目を読み込みました。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の設定定義の読み込み</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の列挙文字列の読み込み</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の全設定値の読み込み</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>アドレス(%1) タイプ(%2) SP(%3)の設定(%4)の値の読み込み</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>モジュールの%2ポイントは合計%1個ですが、SP番号は65535までしかありません。何も読み取りませんでした。</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>デバイスが応答しなくなりました。%1の設定は読み取られませんでした。</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>%1の設定は読み取られませんでした。</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>モジュール(%1)の保存フラグの設定</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>モジュール一覧の照会</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>モジュール%1の情報の照会</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>モジュール%1の再初期化</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>モジュール%1の項目数の取得</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>モジュール%1のIO(%2)の値の照会</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>設定の保存</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>保存とクイック再起動</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>システム再起動</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>デバイスの点滅開始/停止</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>次のスクリプトには、デバイスの文字エンコーディングで表せない文字が含まれています: %1。何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>モジュール%1の設定項目%2の読み込み</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>モジュール%1の設定項目%2の列挙文字列の読み込み</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>モジュール%1の設定項目%2の値の読み込み</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> 読み取りませんでした: 1回の照会で読み取るスクリプトは合計で最大%1バイトです。以降のスクリプトは読み取っていません。</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>スレッド%1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>トリガー%1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>スクリプト設定は書き込まれませんでした。デバイスは以前の数を保持しています。</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>設定ファイル(%1)の読み込み</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>ファイル(%1)の情報の読み込み</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>デバイスファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>保存用にファイル%1を開けません!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>ファイル%1にすべてのデータを書き込めませんでした。書き込み: %2 バイト、予定: %3 バイト</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>ファイル%1を読み込めません!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>ファイル%1はデバイスには大きすぎます: %2 バイト(最大 %3 バイト)。</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>ファイル%1からすべてのデータを読み込めませんでした。読み込み: %2 バイト、予定: %3 バイト</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>空のファイルはデバイスに書き込めません。何も送信されませんでした。</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>%2バイト中%1バイトを受信しました。</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Luaスレッド</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>インデックス:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>スタックサイズ</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>トリガースクリプト</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>固定スレッドスクリプト</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>スタックサイズは1から2147483647までの整数で指定してください。</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>トリガー条件</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>SPの種類</translation>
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
        <translation>モジュールアドレス(本体は0)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>SPインデックス(1から)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>DIOトリガー条件</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>値変化でトリガー</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>警告レベル変化でトリガー</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>AIOトリガー条件</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>しきい値通過でトリガー</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>トリガー%1のトリガー条件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>モジュールアドレスは0から65535までの整数で指定してください。</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>SPインデックスは1から65535までの整数で指定してください。</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>しきい値は有限の数値で指定してください。</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>上限しきい値は下限しきい値より大きくする必要があります!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>セキュリティパスワードの設定</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>パスワードを再入力</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>パスワードが必要です!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>入力したパスワードが一致しません!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>パスワードが間違っています!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>デバイス設定ツール</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>ブロードキャスト検索</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>ネットワークインターフェース</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>デバイスグループを追加</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>グループ名を編集</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>現在のグループを削除</translation>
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
        <translation>デバイスタイプ</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>設定バージョン</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>IOS日付</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>デバイス時刻</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>シリアルポート設定</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>ボーレート</translation>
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
        <translation>データビット8、ストップビット1、パリティなし</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>設定モード</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>quorinについて</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>ネットワーク経由で設定</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>COM経由で設定</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCIIテキストをバイナリファイルに変換</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>XOAUTH2トークンユーティリティ</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度単位</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>手動IPv6アドレスを有効にする</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>手動IPv6アドレス</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>IPv6プレフィックス長</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>手動IPv6ゲートウェイ</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>手動IPv6 DNS</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>IPv4を有効にする</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>IPv4 DHCPを有効にする</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>IPv4 DHCPのDNSを有効にする</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>ホストIPv4アドレス</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>IPv4 DNSサーバー</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>NTP時刻同期を有効にする</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTPサーバー</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>NTPポート</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Modbus TCPを有効にする</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Modbus TCPポート(502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modbus TCPモード</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>クライアントモード時のModbus TCPサーバーIP</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Modbus TCPアイドルタイムアウト(分)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>BACnetを有効にする</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>BACnetデバイスID</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>報告間隔(秒)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>信頼済みCAバンドル</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>IFTTTを有効にする</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>IFTTT WebHooksキー</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>ハードウェアサブバージョン</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>ソフトウェアサブバージョン</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>ファームウェア日付</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>セキュア設定ポート(変更後に再検索)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>スクリプトライセンス数</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>電源投入時のDO状態設定方法</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>DO1デフォルト値</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>DO2デフォルト値</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>DO3デフォルト値</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>DO4デフォルト値</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>AI1線形変換</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>AI2線形変換</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>AI3線形変換</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>AI4線形変換</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>AI5線形変換</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>AI6線形変換</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>AI7線形変換</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>AI8線形変換</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>センタータイプの状態LED</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>TCPセンター1サーバー</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>TCPセンター1ポート</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>TCPセンター1通信キー</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>TCPセンター1接続タイプ</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>TCPセンター1 CA検証を強制</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>TCPセンター1 TLS検証タイプ</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>TCPセンター1ルートCAファイル</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>TCPセンター1クライアント証明書</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>TCPセンター1クライアント鍵ファイル</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>TCPセンター1鍵ファイルのパスワード</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>TCPセンター1設置場所コメント</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>TCPセンター2サーバー</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>TCPセンター2ポート</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>TCPセンター2通信キー</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>TCPセンター2接続タイプ</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>TCPセンター2 CA検証を強制</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>TCPセンター2 TLS検証タイプ</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>TCPセンター2ルートCAファイル</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>TCPセンター2クライアント証明書</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>TCPセンター2クライアント鍵ファイル</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>TCPセンター2鍵ファイルのパスワード</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>TCPセンター2設置場所コメント</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>SNMPを有効にする</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>システムの説明</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>システムの設置場所</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>IPv4読み取り専用SNMP v1/v2コミュニティ</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>IPv4読み書き可能SNMP v1/v2コミュニティ</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>IPv6読み取り専用SNMP v1/v2コミュニティ</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>IPv6読み書き可能SNMP v1/v2コミュニティ</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>SNMP v3ユーザー</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>SNMP設定ファイル(上級者向け)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>SNMPトラップを有効にする</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>定期SNMPトラップを有効にする</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>SNMPトラップバージョン</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>SNMPトラップホスト(&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>SNMP v2cトラップコミュニティ</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>SNMP v3トラップセキュリティ名</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>SNMP v3トラップ認証方式</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>SNMP v3トラップ認証パスワード</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>SNMP v3トラップ暗号化方式</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>SNMP v3トラップ暗号化パスワード</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>SNMP v3トラップ受信側エンジンID</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>イベントにSNMP informを使用</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>SNMP informタイムアウト(秒)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>SNMP informリトライ回数</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>SNMP informサイクル数</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>SNMP informスヌーズ期間(分)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>COMモード</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>文字間隔(ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>COMスクリプトスレッドのスタック</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>パリティ</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>COMスクリプト</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>メール通知を有効にする</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>1日の最大送信メール数(0は無制限)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>メール送信間隔(分)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>日次メールレポートを有効にする</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>日次メール送信時刻</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTPサーバー</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTPポート</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>送信者ユーザー名</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>送信者パスワード</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>SASLを有効にする</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>SMTPでSSLを有効にする</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>SSLピア検証を強制</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>プロキシURL</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>プロキシ認証ユーザー</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>プロキシ認証パスワード</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>イベントメール再送回数</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>イベントメール再送間隔(分)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>メールテスト</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>MQTTセンタータイプ</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>MQTTバージョン</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>キープアライブ時間(秒)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>クリーンセッション</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>リテイン発行(ほとんどのクラウドで非対応)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Willオプションを有効にする</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>Will QoS</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Will保持</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Willトピック</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>接続タイプ</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>CA検証を強制</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>CAタイプ</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>ルートCAファイル</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>クライアント証明書</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>クライアント鍵</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>鍵ファイルのパスワード</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>WebSocketパス</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>発行タイムアウト(秒)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>センターのIPまたはドメイン</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>クライアントID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>トピック接頭辞</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>トピック接尾辞</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>レポートデータ形式</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>IoTセンター</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>認証方式</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>共有アクセスキー</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>プロパティデータを送信</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>ツインデータを送信</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>モノの名前</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>シャドウデータを送信</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Tuya IoTセンター</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>ポート(既定値8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>製品ID</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>デバイスシークレット</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>Home AssistantサーバーIP</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ノードID</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>ノード名</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>SP(監視ポイント)名</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP有効</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>制御可能</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>データ記録を有効にする</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>警告値</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>警告レベル</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>警告方式</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>警告遅延時間(秒)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>一時ロックを有効にする</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>ロック値</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>ロック時間(秒)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>D0の説明</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>D1の説明</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>アラームメッセージ</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>IFTTTイベント名</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>値の精度</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>値の単位</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>レポート変化量しきい値(0で無効)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>定期データ送信なし</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>警告タイプ</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>警告遅延時間(秒)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>ヒステリシス幅</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>レベル1警告を有効にする</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>レベル1警告の上限しきい値</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>レベル1警告の下限しきい値</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>レベル2警告を有効にする</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>レベル2警告の上限しきい値</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>レベル2警告の下限しきい値</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>レベル3警告を有効にする</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>レベル3警告の上限しきい値</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>レベル3警告の下限しきい値</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>レベル1上限警告メッセージ</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>レベル1下限警告メッセージ</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>レベル2上限アラームメッセージ</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>レベル2下限アラームメッセージ</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>レベル3上限アラームメッセージ</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>レベル3下限アラームメッセージ</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>列挙値</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>IoTセンター1設定</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>IoTセンター2設定</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>VEKセンター設定</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>SNMP設定</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>メール通知設定</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>COM1(RS485)設定</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>グループ内をすべて削除</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>ネットワーク設定の前に証明書を設定する必要があります。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>IPv6/UDPをポート%1にバインドできません。別のインスタンスが実行中の可能性があります。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>UDPを%1:%2にバインドできませんでした。別のインスタンスが実行中か、IPアドレスが変更された可能性があります。<byte value="xd"/>
IPアドレスが変更された場合は「はい」を選択してネットワークインターフェースを変更してください。それ以外の場合は「いいえ」を選択して終了します。</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>新しい設定はプログラムの再起動後に有効になります。</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>ファイル%1を保存できません。ディレクトリへの書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Talvoranデバイス設定ツール V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>このバージョンのデバイスはこのツールでは設定できません。</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>新しいデバイスです。</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>デバイスの時刻のずれが大きすぎます。電池が消耗している可能性があります。<byte value="xd"/>
電池を交換するか、設定の前に再度時刻を同期してください。</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>工場出荷時のパスワードを使用しています。</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>以前の証明書を使用しています。</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>以前のパスワードを使用しています。</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>設定用証明書がこのツールのものではありません。</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>点滅停止</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>検索またはコマンドが終了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>デバイス%1を削除しますか?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>このグループのすべてのデバイスを削除しますか?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>ローカル時刻をデバイスに同期しました</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>時刻同期の応答がありません。再検索するか、デバイスのアップグレードが必要です。</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>%1:%2で待ち受けできません。次回の検索で再試行します。</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>「%1」の下にグループを追加</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>グループの変更: </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>サブグループがあるため削除できません!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>このグループのデバイスリストが空ではないため削除できません!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>確認してください</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>グループ%1を削除しますか?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>この機能はこのビルドには含まれていません。</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>デバイスがエラーコード%1を返しました。</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>この種類のデバイスはIP設定が不要で、設定用証明書を転送するだけです。「はい」でデバイスを初期化し、「いいえ」でキャンセルします。</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>設定用CAをアップロード中...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>デバイスへの設定用CAのアップロードに失敗しました。設定を中止します!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>設定用証明書をアップロード中...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>デバイスへの設定用証明書のアップロードに失敗しました。設定を中止します!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>設定用鍵をアップロード中...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>デバイスへの設定用鍵のアップロードに失敗しました。設定を中止します!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>ネットワーク設定を更新し、TLS設定を開始しています...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>デバイスの初期設定が失敗しました!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>シリアルポートを開けません。他のプログラムが使用している可能性があります。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>有効なデバイスを検出できません。</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>ログイン名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>設定モードに入れません。</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>タイプ %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>このデバイスのバージョンはこのツールでは設定できません。</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>デバイスのバージョンの照会に失敗しました。</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>設定がエラーを返しました（項目）。</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>デバイスの設定を保存しました。再起動しています。</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>デバイスの設定を保存しました。</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>再起動コマンドに応答がありません。</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>設定保存コマンドに応答がありません。</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>ファイル%1はデバイスには大きすぎます: %2 バイト(最大 %3 バイト)。</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>グループを編集</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>のメイン設定</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>デバイスの現在のカテゴリの変更でエラーコード%1が返されました。</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>デバイスの現在のカテゴリの変更に応答がありません。</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>設定が変更されています。保存する場合は「はい」を、破棄する場合は「いいえ」を選択してください。</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>設定の更新: 成功%1件、失敗%2件。</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>デバイスの設定を読み込んでいます...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>すべての文字列を取得できませんでした。</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>設定の変更を適用しています...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>設定項目%1の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>設定項目%1の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>設定項目%1の列挙文字列の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>設定項目%1の列挙文字列の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>設定項目%1の値の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>設定項目%1の値の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>設定項目%1のファイル情報の読み込みに応答がありません。</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>設定項目%1のファイル情報の読み込みでエラーコード%2が返されました。</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>デバイスの現在のカテゴリの変更</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>設定項目%1の読み込み</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>設定項目%1の列挙文字列の読み込み</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>設定項目%1の値の読み込み</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>設定項目%1のファイル情報の読み込み</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%2項目中%1項目を読み込みました。</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>デバイスがログインを要求しています。ログイン名を入力してください!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>デバイスの手動追加</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(優先して使用)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>現在の証明書を使用</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>以前の証明書を使用</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>IPアドレスが必要です!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>無効なIPv6アドレス%1です。</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>リンクローカルアドレス%1には「%」の後にインターフェースを指定する必要があります(例: %1%eth0)。</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>無効なIPv4アドレス%1です。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>%1:%2に接続できません。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>エラーメッセージ:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>%1:%2にログインできません。パスワードが間違っている可能性があります!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>デバイスのログイン結果が短すぎます(%1バイト、必要なのは%2バイト)。</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>デバイス情報の照会</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>設定の変更</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>%1の設定の変更</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>新しいデバイスの初期設定</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>ネットワークを設定し、設定用証明書をアップロード</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>DHCPで取得したDNSを使用</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>手動で割り当て</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>ホストIP</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>ゲートウェイIP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNSサーバーIP</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>無効なIPアドレスです</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>無効なサブネットマスクです</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>無効なゲートウェイIPアドレスです</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/ゲートウェイの設定が正しくありません</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>無効なDNS IPアドレスです</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>ファイル%1を保存できません。ディレクトリへの書き込み権限があることを確認してください。</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>リダイレクト URL が無効です。</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>リダイレクト URL のローカルポートが正しくありません</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>%1 で待ち受けできません</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>ネットワーク要求に失敗しました: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>リダイレクト URL は http:// で始まる必要があります</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>リダイレクト URL のホストは 127.0.0.1 または localhost である必要があります</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>リダイレクト URL にパスを含めることはできません</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>ブラウザーからこの要求の state が返されませんでした。</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>ブラウザーから誤った state が返されました: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>プロバイダーが認可を拒否しました: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>ブラウザーから認可コードが返されませんでした。</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>%1 分以内にブラウザーから応答がなかったため、認可を中止しました。</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>トークンエンドポイントが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>トークンエンドポイントの応答が JSON ではありません。</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>トークンエンドポイントの応答に「refresh_token」が含まれていません。</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>クライアント ID を空にすることはできません!</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>%1の要求は送信されませんでした。%2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1の応答が短すぎます(%2バイト、必要なのは%3バイト)。</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>ネットワークインターフェースの選択</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>ネットワークインターフェース</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>タイムゾーンの選択</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>大陸</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>都市を検索</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>UTCとの時差</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>都市を選択してください。</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>証明書%1が存在しないか、開けません。</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>証明書%1が無効です。</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>秘密鍵%1が存在しないか、開けません。</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>秘密鍵%1が無効です。</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1が無効です。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>%1:%2に接続できません</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>%1:%2または%3:%4に接続できません</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>デバイスのIPとホストのIPが同じサブネットにあることを確認してください。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>エラーメッセージ:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>別の要求がまだ応答を待っています。</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>セッションが接続されていません。</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>デバイスはまだログインを受け付けていません。</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>要求が1フレームに収まる長さを超えています。</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>不明な要求クラスです。</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>要求の処理中に接続が終了しました。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>パスワードが間違っています。接続に失敗しました!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>返されたデータの長さが正しくありません。</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>セッションを終了しています。</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>デバイスが接続を拒否しました: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>SNMP v3ユーザーの追加</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>権限: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティレベル</translation>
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
        <translation>認証設定</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>ハッシュ方式</translation>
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
        <translation>認証パスワード(8文字以上)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>暗号化設定</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化方式</translation>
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
        <translation>暗号化パスワード(8文字以上)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>ユーザー名を入力してください!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>ユーザー名が長すぎます。UTF-8で最大31バイトです!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>ユーザー名に &apos;,&apos; や &apos;;&apos; は使用できません!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>認証パスワードは8文字以上必要です!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>認証パスワードが長すぎます。UTF-8で最大63バイトです!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>暗号化パスワードは8文字以上必要です!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>暗号化パスワードが長すぎます。UTF-8で最大63バイトです!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>現在の証明書</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>ルートCA: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>デバイス設定用サーバー証明書:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>デバイス設定用サーバー鍵: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>管理用クライアント証明書: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>管理用クライアント鍵: </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>旧証明書に移動</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>以前の証明書</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>既定の設定</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>複数のデバイスを管理しやすくするため、すべてのデバイスで共通に使用するデバイスパスワードをここで設定してください。工場出荷時のパスワードとは異なるものにしてください。</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>以前のパスワード</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>セキュリティ上の理由から、デバイスの工場出荷時のパスワードを使い続けないでください</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>デバイスパスワードはUTF-8で最大%1バイトまでです。</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>ファイル%1を保存できません。ディレクトリへの書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>証明書ファイル%1が存在しないか、開けません</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>証明書ファイルが無効です</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>CAファイルを選択してください</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>証明書 (*pem);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>証明書ファイルを選択してください</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>鍵ファイルを選択してください</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>鍵ファイル (*key);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>証明書 (*pem);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>CAファイル (*pem);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>証明書の情報</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>デバイスグループ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>デバイスグループID：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>デバイスグループ名が必要です!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>デバイス内のファイル</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>読み込んで表示</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>読み込んでエクスポート</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>編集内容で更新</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>ファイルから更新</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>保存するファイル名</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>読み込むファイル名</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>メールテスト</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>メールテストを行う前に、メール関連の設定が保存され、デバイスが再起動されていることを確認してください。メール関連の設定はデバイスの起動時に一度だけ読み込まれます。メールの送信には最後に保存された設定が使用されます。</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>メール本文</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>これはテストメールです。
迷惑メールと判定されないよう、メールを長くする必要がある場合がありますが、最大長は256バイトです。</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Talvoranデバイスからのテストメールです</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>送信結果</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>ネットワーク設定ではありません!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>右のボタンをクリックしてメール送信をテストします。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>この機能はネットワーク設定モードでのみ実行できます。</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>デバイスから読み取られていません</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>固定IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>無効なIPアドレスです。</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>無効なサブネットマスクです。</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>無効なゲートウェイIPです。</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>設定が無効です。IPアドレスとゲートウェイが同じネットワークにありません。</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP:%u.%u.%u.%u, マスク:%u.%u.%u.%u, ゲートウェイ:%u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>SNMP v3ユーザー管理</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>SNMP v3ユーザーを追加</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>ユーザーを追加</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>5人を超えるユーザーは追加できません!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>ネットワーク設定ではありません!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>デバイスでSNMP v3ユーザーを追加できませんでした。 </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>すべてのSNMP v3ユーザーを削除しますか?この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>デバイスでSNMP v3ユーザーを消去できませんでした。 </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>このプロパティはネットワーク設定モードでのみ変更できます。</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>OAuth2 トークンツール</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>OAuth2 メールプロバイダー</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST（個人）</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>Outlook テナント ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>クライアント ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>クライアントシークレット</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>承認済みリダイレクト URL</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>リフレッシュトークンを取得</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>リフレッシュトークン</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>ファイルに書き込めません: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>ファイルの書き込みが完了していません。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>新しいデバイスの初期設定</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>ネットワークを設定し、設定用証明書をアップロード</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>IPv4を有効にする</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4設定</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>DHCPで取得したDNSを使用</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>手動で割り当て</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>ホストIP</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>ゲートウェイIP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNSサーバーIP</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>手動IPv6アドレスを有効にする
(ほとんどの場合、IPv6アドレスを手動で設定する必要はありません)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>プレフィックス長</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>ファイル%1を保存できません。ディレクトリへの書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>無効なIPv6プレフィックス長です</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>無効なIPv6アドレスです</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>無効なIPv6ゲートウェイアドレスです</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>無効なIPv6 DNSアドレスです</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>無効なIPアドレスです</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>無効なサブネットマスクです</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>無効なゲートウェイIPアドレスです</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/ゲートウェイの設定が正しくありません</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>無効なDNS IPアドレスです</translation>
    </message>
</context>
</TS>
