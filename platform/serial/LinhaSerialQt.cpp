#include "LinhaSerialQt.h"

#include "Erro.h"

QString LinhaSerialQt::dispositivoDaPorta(uint8_t porta)
{
    const QByteArray nome = "VEXO_COM" + QByteArray::number(porta);
    if (qEnvironmentVariableIsSet(nome.constData()))
        return qEnvironmentVariable(nome.constData());
    return QStringLiteral("/dev/ttyS%1").arg(static_cast<int>(porta) - 1);
}

void LinhaSerialQt::abrir()
{
    m_porta.setPortName(dispositivoDaPorta(numeroPorta()));
    m_porta.setBaudRate(QSerialPort::Baud9600);
    m_porta.setDataBits(QSerialPort::Data8);
    m_porta.setParity(QSerialPort::NoParity);
    m_porta.setStopBits(QSerialPort::OneStop);
    m_porta.setFlowControl(QSerialPort::NoFlowControl);
    m_porta.setReadBufferSize(0);
    if (!m_porta.open(QIODevice::ReadWrite))
        throw Erro(ErroAbrirPorta, m_porta.errorString(), QStringLiteral("LinhaSerialQt.abrir"));
}

void LinhaSerialQt::limparEntrada()
{
    lerTudo();
    m_porta.clear(QSerialPort::Input);
}

void LinhaSerialQt::escrever(const QByteArray& bytes)
{
    if (m_porta.write(bytes) != bytes.size() || !m_porta.waitForBytesWritten(1000))
        throw Erro(ErroEscrever, m_porta.errorString(), QStringLiteral("LinhaSerialQt.escrever"));
}

QByteArray LinhaSerialQt::lerTudo()
{
    m_porta.waitForReadyRead(0);
    return m_porta.readAll();
}
