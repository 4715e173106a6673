/*
 * Builds the fixture shared by the printer tests and turns the printer's output buffers into
 * values a test can compare. The coupon helpers go through the same commands a caller would use,
 * in their required order.
 */
#include "SimuladorDeTeste.h"

#include "ConteudoDeArquivo.h"
#include "Cp1252.h"

#include <QDir>

namespace teste {

// The folder is declared before sim, and so is the fake clock, so both exist when the simulator is
// built.
SimuladorDeTeste::SimuladorDeTeste()
    : sim(m_pasta.filePath(QStringLiteral("ecf")), m_pasta.filePath(QStringLiteral("drive_c")))
{
    QDir().mkpath(raizDrive());
    sim.AbrePortaSerial();
    sim.HabilitaDesabilitaRetornoEstendidoMFD("1");
}

// The return code is dropped: a call that fails without writing shows as n blanks.
QByteArray SimuladorDeTeste::resposta(int (SimuladorECF::*f)(QByteArray&), int n)
{
    QByteArray buffer(n, ' ');
    (sim.*f)(buffer);
    return buffer;
}

qint64 SimuladorDeTeste::numero(int (SimuladorECF::*f)(QByteArray&), int n)
{
    // Text that is not a number reads as 0, so a blank answer looks the same as a real zero.
    return resposta(f, n).toLongLong();
}

int SimuladorDeTeste::flags()
{
    qint16 f = 0;
    sim.FlagsFiscais(f);
    return f;
}

int SimuladorDeTeste::st1()
{
    qint16 ack = 0, s1 = 0, s2 = 0;
    sim.RetornoImpressora(ack, s1, s2);
    return s1;
}

QString SimuladorDeTeste::bobina() const
{
    return Cp1252::decodificar(conteudo(sim.arquivoBobina()));
}

QByteArray SimuladorDeTeste::estadoGravado() const
{
    return conteudo(sim.arquivoEstado());
}

void SimuladorDeTeste::abrirCupomComItem(const QByteArray& unitario)
{
    // An ASSERT here leaves the helper, not the test that called it.
    ASSERT_EQ(sim.AbreCupomMFD("12345678909", "FULANO", "RUA A"), 1);
    ASSERT_EQ(sim.VendeItemDepartamento("1            ", "GASOLINA COMUM", "1700", unitario, "0001,000", "00,00",
                                        "00,00", "1", "LI"), 1);
}

void SimuladorDeTeste::fecharCupom(const QByteArray& forma)
{
    ASSERT_EQ(sim.IniciaFechamentoCupom("A", "$", "00000000000.00"), 1);
    QByteArray subtotal(14, ' ');
    sim.SubTotal(subtotal);
    // Pays what the printer itself totals: "00000000001000" is sent as "1000", in cents.
    ASSERT_EQ(sim.EfetuaFormaPagamento(forma, QByteArray::number(subtotal.toLongLong())), 1);
    ASSERT_EQ(sim.TerminaFechamentoCupom("Volte sempre"), 1);
}

QString colunas(const QString& linha, int de, int ate)
{
    // Both ends are included: 3 to 5 takes 3 characters from index 2.
    return linha.mid(de - 1, ate - de + 1);
}

}  // namespace teste
