// The serial page's members of MainWindow live in src/serial/SerialPage.cpp, beside the
// Modbus-ASCII codec and the port they drive.
