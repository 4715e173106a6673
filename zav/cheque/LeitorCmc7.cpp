#include "LeitorCmc7.h"

#include "VOSistema.h"

#include "Cp1252.h"
#include "Erro.h"
#include "LinhaSerialQt.h"

#include <QStringList>

namespace {

struct Quadro {
    qint32 velocidade;
    QSerialPort::Parity paridade;
    QSerialPort::DataBits dados;
    QSerialPort::StopBits parada;
};

// The settings text read as the control reads it; false when it cannot be.
bool lerConfiguracao(const QString& texto, Quadro& q)
{
    const QStringList partes = texto.split(QLatin1Char(','));
    if (partes.size() != 4)
        return false;
    bool ok = false;
    q.velocidade = partes[0].toInt(&ok);
    if (!ok || q.velocidade <= 0)
        return false;
    const QString paridade = partes[1].trimmed().toLower();
    if (paridade == QLatin1String("n"))
        q.paridade = QSerialPort::NoParity;
    else if (paridade == QLatin1String("o"))
        q.paridade = QSerialPort::OddParity;
    else if (paridade == QLatin1String("e"))
        q.paridade = QSerialPort::EvenParity;
    else
        return false;
    const int dados = partes[2].toInt(&ok);
    if (!ok || dados < 5 || dados > 8)
        return false;
    q.dados = QSerialPort::DataBits(dados);
    const int parada = partes[3].toInt(&ok);
    if (!ok || (parada != 1 && parada != 2))
        return false;
    q.parada = parada == 1 ? QSerialPort::OneStop : QSerialPort::TwoStop;
    return true;
}

QSerialPort::FlowControl fluxoDe(int codigo)
{
    return codigo == 1 ? QSerialPort::SoftwareControl : codigo >= 2 ? QSerialPort::HardwareControl
                                                                     : QSerialPort::NoFlowControl;
}

}  // namespace

LeitorCmc7::LeitorCmc7(QObject* pai)
    : QObject(pai)
{
    connect(&m_serial, &QSerialPort::readyRead, this,
            [this] { emit Recebido(Cp1252::decodificar(m_serial.readAll())); });
    connect(&m_serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError erro) {
        if (erro == QSerialPort::NoError || erro == QSerialPort::OpenError || erro == QSerialPort::DeviceNotFoundError
            || erro == QSerialPort::PermissionError || !m_serial.isOpen())
            return;
        const QString descricao = m_serial.errorString();
        // A line hung up or gone fails again at every turn of the event
        // loop: it is reported once and the port closed until the screen
        // opens it again.
        if (erro == QSerialPort::ReadError || erro == QSerialPort::ResourceError)
            m_serial.close();
        emit FalhaDaLinha(descricao);
    });
}

LeitorCmc7::~LeitorCmc7() = default;

QString LeitorCmc7::textoDeConfiguracao(int32_t velocidade, int32_t paridade, int dados, int parada)
{
    static const char letras[] = {'n', 'o', 'e'};
    if (paridade < 0 || paridade > 2)
        return {};
    return QStringLiteral("%1,%2,%3,%4").arg(velocidade).arg(QLatin1Char(letras[paridade])).arg(dados).arg(parada);
}

void LeitorCmc7::setCommPort(int CommPort)
{
    if (CommPort < 1 || CommPort > 255)
        throw Erro(ValorDePropriedadeInvalido, QStringLiteral("Valor de propriedade inválido"));
    m_porta = CommPort;
}

void LeitorCmc7::setHandshaking(int Handshaking)
{
    if (Handshaking < 0 || Handshaking > 3)
        throw Erro(ValorDePropriedadeInvalido, QStringLiteral("Valor de propriedade inválido"));
    m_fluxo = Handshaking;
    if (m_serial.isOpen())
        m_serial.setFlowControl(fluxoDe(m_fluxo));
}

void LeitorCmc7::setSettings(const QString& Settings)
{
    Quadro q;
    if (!lerConfiguracao(Settings, q))
        throw Erro(ValorDePropriedadeInvalido, QStringLiteral("Valor de propriedade inválido"));
    m_configuracao = Settings;
    if (m_serial.isOpen())
        aplicar();
}

void LeitorCmc7::setPortOpen(bool PortOpen)
{
    if (!PortOpen) {
        m_serial.close();
        return;
    }
    if (m_serial.isOpen())
        return;
    m_serial.setPortName(LinhaSerialQt::dispositivoDaPorta(uint8_t(m_porta)));
    if (!m_serial.open(QIODevice::ReadWrite))
        throw Erro(PortaInvalida, QStringLiteral("Invalid Port Number"));
    aplicar();
}

void LeitorCmc7::aplicar()
{
    Quadro q;
    lerConfiguracao(m_configuracao, q);
    m_serial.setBaudRate(q.velocidade);
    m_serial.setParity(q.paridade);
    m_serial.setDataBits(q.dados);
    m_serial.setStopBits(q.parada);
    m_serial.setFlowControl(fluxoDe(m_fluxo));
}

void LeitorCmc7::configurar(const VOSistema& ajustes)
{
    setCommPort(ajustes.No_PortaCMC7);
    setHandshaking(ajustes.No_ControleFluxoCMC7);
    const QString texto = textoDeConfiguracao(ajustes.Qt_VelocidadeCMC7, ajustes.No_ParidadeCMC7,
                                              ajustes.No_BitDadosCMC7, ajustes.No_BitParadaCMC7);
    if (!texto.isEmpty())
        setSettings(texto);
}
