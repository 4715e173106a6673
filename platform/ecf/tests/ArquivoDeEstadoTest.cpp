/*
 * Exercises the simulator's state file from the outside: a test drives the printer into a known
 * state, then damages, removes, swaps or ages the saved JSON and checks what the next call does.
 * Damaged files must raise a numbered error and stay byte for byte as they were, while a missing
 * file means a new printer. Other tests fix when a save happens, when a parsed state may be
 * reused, and how files lacking later members still load. The JSON helpers edit the saved text, so
 * each altered file differs from a real one in a single respect.
 */
#include "SimuladorDeTeste.h"

#include "ConteudoDeArquivo.h"
#include "ErroLancado.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <sys/stat.h>

using teste::SimuladorDeTeste;

namespace {

// The state file's text with one change to its JSON.
QByteArray mudarJson(const QByteArray& texto, const std::function<void(QJsonObject&)>& mudanca)
{
    // Works on a parsed copy and serialises it again, so a case built this way is still valid JSON
    // and is refused for the changed member, not for its syntax.
    QJsonObject raiz = QJsonDocument::fromJson(texto).object();
    mudanca(raiz);
    return QJsonDocument(raiz).toJson();
}

// Changes a member of the object held by a member of raiz.
void mudarDentro(QJsonObject& raiz, const char* membro, const std::function<void(QJsonObject&)>& mudanca)
{
    // toObject returns a copy, so the change reaches raiz only through the assignment back. The
    // same holds for the arrays and objects edited by hand further down.
    QJsonObject interno = raiz[QLatin1String(membro)].toObject();
    mudanca(interno);
    raiz[QLatin1String(membro)] = interno;
}

// One way to damage a saved state. estragar receives the good file's bytes and returns the bad
// ones; motivo is a piece of text the error's description must contain.
struct Corrupcao {
    // Ends up in the test's name, so it has to be unique in the table and keep to letters and
    // digits.
    const char* nome;
    std::function<QByteArray(const QByteArray&)> estragar;
    const char* motivo;
};

// The cases go from outside in: no content, broken syntax, a wrong top-level value, then single
// members missing or of the wrong kind. For nested members the reason spells out the path, so a
// maintainer who renames a member must change it here as well.
const Corrupcao corrupcoes[] = {
    {"Vazio", [](const QByteArray&) { return QByteArray(); }, "o arquivo está vazio"},
    {"SoEspacos", [](const QByteArray&) { return QByteArray(" \r\n"); }, "o arquivo está vazio"},
    {"Truncado", [](const QByteArray& t) { return t.left(t.size() / 2); }, "JSON inválido na posição"},
    {"SintaxeErrada", [](const QByteArray& t) { return QByteArray(t).replace("\"coo\":", "\"coo\""); },
     "JSON inválido na posição"},
    {"NaoEObjeto", [](const QByteArray&) { return QByteArray("[1, 2]"); }, "o texto não é um objeto JSON"},
    {"ContadorEmTexto",
     [](const QByteArray& t) { return mudarJson(t, [](QJsonObject& o) { o["coo"] = QStringLiteral("1"); }); },
     "o membro coo não é um número inteiro"},
    {"ContadorFracionario", [](const QByteArray& t) { return mudarJson(t, [](QJsonObject& o) { o["coo"] = 1.5; }); },
     "o membro coo não é um número inteiro"},
    {"GrandeTotalSemDigitos",
     [](const QByteArray& t) { return mudarJson(t, [](QJsonObject& o) { o["gt"] = QStringLiteral("10,00"); }); },
     "o membro gt não é um número inteiro em texto"},
    {"GrandeTotalAusente", [](const QByteArray& t) { return mudarJson(t, [](QJsonObject& o) { o.remove("gt"); }); },
     "falta o membro gt"},
    {"MembroDeDentroAusente",
     [](const QByteArray& t) {
         return mudarJson(t, [](QJsonObject& o) {
             mudarDentro(o, "dia", [](QJsonObject& d) { d.remove("vendaBruta"); });
         });
     },
     "falta o membro dia.vendaBruta"},
    {"ItemDeListaDeOutroTipo",
     [](const QByteArray& t) {
         // Totals are stored as integers written in text, so a boolean is the wrong kind. The
         // array and its first record are each copied out, changed and put back, innermost first.
         return mudarJson(t, [](QJsonObject& o) {
             mudarDentro(o, "dia", [](QJsonObject& d) {
                 QJsonArray aliquotas = d["aliquotas"].toArray();
                 QJsonObject primeira = aliquotas[0].toObject();
                 primeira["total"] = true;
                 aliquotas[0] = primeira;
                 d["aliquotas"] = aliquotas;
             });
         });
     },
     "o membro dia.aliquotas[0].total não é um número inteiro em texto"},
    {"ListaComNumeroNoLugarDeRegistro",
     [](const QByteArray& t) {
         // The second entry is replaced, not the first, so the expected message shows that the
         // index is that of the bad entry: formas[1].
         return mudarJson(t, [](QJsonObject& o) {
             QJsonArray formas = o["formas"].toArray();
             formas[1] = 5;
             o["formas"] = formas;
         });
     },
     "o membro formas[1] não é um objeto"},
    {"DataImpossivel",
     [](const QByteArray& t) {
         // The text has the right shape, and 2024 is a leap year, but February still ends on the
         // 29th; only a check of the calendar can refuse it.
         return mudarJson(t, [](QJsonObject& o) { o["movimento"] = QStringLiteral("2024-02-30"); });
     },
     "o membro movimento não é uma data válida"},
    {"RespostaInjetadaNaoHexadecimal",
     [](const QByteArray& t) {
         // Injected replies may hold arbitrary bytes and are kept as hexadecimal text, which "zz"
         // is not. The whole falhas.respostas member is named in the reason, not the single entry.
         return mudarJson(t, [](QJsonObject& o) {
             mudarDentro(o, "falhas", [](QJsonObject& f) { f["respostas"] = QJsonObject{{"NumeroCupom", "zz"}}; });
         });
     },
     "o membro falhas.respostas não é um objeto de textos hexadecimais"},
};

// Joins the printer fixture with the table, so every case starts from its own fixture object and
// reads its damage through GetParam.
class EstadoCorrompido : public SimuladorDeTeste, public ::testing::WithParamInterface<Corrupcao> {};

// A day with a sale behind it, so a reset would show in the counters and
// the grand total.
TEST_P(EstadoCorrompido, ImpressoraRecusaTrabalharENadaMudaNoArquivo)
{
    abrirCupomComItem();
    fecharCupom();
    // estadoGravado is read before the file is replaced, so the damage is applied to a state the
    // printer really saved.
    teste::substituirConteudo(sim.arquivoEstado(), GetParam().estragar(estadoGravado()));
    // Taken after the damage: the comparison at the end is with the bad bytes, which must survive
    // every refused call.
    const QByteArray antes = estadoGravado();
    const QString bobinaAntes = bobina();

    const Erro chamada = teste::erroDe([&] { sim.AbreCupom(""); });
    EXPECT_EQ(chamada.numero(), ErroNumero::FormatoDeArquivoInvalido);
    EXPECT_TRUE(chamada.descricao().contains(sim.arquivoEstado())) << chamada.descricao().toStdString();
    EXPECT_TRUE(chamada.descricao().contains(QString::fromUtf8(GetParam().motivo)))
        << chamada.descricao().toStdString();
    // The refusal must not depend on the way in: a printing command, a plain look at the state, a
    // change to it, and a second simulator on the same folder that has parsed nothing before. sim
    // has already worked with the good state, so its calls also show that a kept parse does not
    // hide the damage.
    for (const auto& uso : std::vector<std::function<void()>>{
             [&] { sim.LeituraX(); }, [&] { sim.estado(); }, [&] { sim.definirLigada(false); },
             [&] { SimuladorECF(pastaImpressora(), raizDrive()).AbrePortaSerial(); }})
        EXPECT_EQ(teste::numeroDoErro(uso), ErroNumero::FormatoDeArquivoInvalido);

    // A call that reset the printer or saved over the file would show here, and one that printed
    // before reading the state would show on the tape.
    EXPECT_EQ(estadoGravado(), antes);
    EXPECT_EQ(bobina(), bobinaAntes);
}

// The lambda names each instance after its case, so a failure reads as Truncado or DataImpossivel
// instead of a number.
INSTANTIATE_TEST_SUITE_P(Casos, EstadoCorrompido, ::testing::ValuesIn(corrupcoes),
                         [](const auto& info) { return std::string(info.param.nome); });

class ArquivoDeEstado : public SimuladorDeTeste {};

TEST_F(ArquivoDeEstado, SemArquivoAImpressoraENovaDeFabrica)
{
    // The sale comes first so that the zeros below prove a fresh start; on an unused printer they
    // would prove nothing.
    abrirCupomComItem();
    fecharCupom();
    ASSERT_TRUE(QFile::remove(sim.arquivoEstado()));
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 0);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 0);
    // Only questions were asked since the removal, yet the file is back: the new printer's state
    // is saved even though a question alone does not otherwise cause a save.
    EXPECT_TRUE(QFile::exists(sim.arquivoEstado()));
}

TEST_F(ArquivoDeEstado, ArquivoQueNaoSeAbreERecusadoComSeuNome)
{
    // A folder under the file's name exists but cannot be read as a file. It must count as an
    // access error, neither as a missing file, which would give a new printer, nor as bad content.
    ASSERT_TRUE(QFile::remove(sim.arquivoEstado()));
    ASSERT_TRUE(QDir().mkdir(sim.arquivoEstado()));
    const Erro e = teste::erroDe([&] { sim.LeituraX(); });
    EXPECT_EQ(e.numero(), ErroNumero::AcessoAoCaminho);
    EXPECT_TRUE(e.descricao().contains(sim.arquivoEstado())) << e.descricao().toStdString();
    EXPECT_TRUE(QFileInfo(sim.arquivoEstado()).isDir());
}

// The state file's inode: a save puts a new file in its place.
ino_t inode(const QString& arquivo)
{
    struct stat info {};
    // Returns 0 when the file cannot be examined, which is why the test below first asserts that
    // its starting value is not 0.
    return ::stat(QFile::encodeName(arquivo).constData(), &info) == 0 ? info.st_ino : 0;
}

// Asking changes nothing, so the file is left as it is; a command, or a
// question that uses up an injected fault, saves it.
TEST_F(ArquivoDeEstado, SoOQueMudaOEstadoGravaOArquivo)
{
    abrirCupomComItem();
    const QString arquivo = sim.arquivoEstado();
    const QByteArray antes = estadoGravado();
    const ino_t original = inode(arquivo);
    ASSERT_NE(original, ino_t(0));
    // The open coupon's item is worth 10,00, hence 1000 cents. Three different questions follow
    // one another, and neither the inode nor the content may change.
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1000);
    EXPECT_EQ(numero(&SimuladorECF::UltimoItemVendido, 4), 1);
    EXPECT_EQ(resposta(&SimuladorECF::NumeroSerie, 15), QByteArray("BE0000SIM000001"));
    EXPECT_EQ(inode(arquivo), original);
    EXPECT_EQ(estadoGravado(), antes);

    // Two saves are expected: one when the reply is injected, one when SubTotal uses it up. The
    // reply is two bytes long, so only the start of the 14-byte answer is overwritten and the rest
    // stays blank.
    sim.injetarResposta(QStringLiteral("SubTotal"), "??");
    const ino_t comFalha = inode(arquivo);
    EXPECT_NE(comFalha, original);
    EXPECT_EQ(resposta(&SimuladorECF::SubTotal, 14), QByteArray("??            "));
    EXPECT_NE(inode(arquivo), comFalha);
    // A separate object has only the file to go by, so this shows that the used fault is gone from
    // the disk and not just from sim's memory.
    SimuladorECF outroProcesso(pastaImpressora(), raizDrive());
    EXPECT_TRUE(outroProcesso.estado().falhas.vazia());

    // A new starting point, since the question above has just saved. The sale of one unit at 5,000
    // adds 500 cents, taking the grand total from 1000 to 1500.
    const ino_t semFalha = inode(arquivo);
    ASSERT_EQ(sim.VendeItemDepartamento("2            ", "OLEO MOTOR 1L", "II", "00005,000", "0001,000", "00,00",
                                        "00,00", "1", "UN"), 1);
    EXPECT_NE(inode(arquivo), semFalha);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1500);
}

// The state parsed once is reused only while the file holds the very bytes
// it came from: another process's save, or older bytes put back in place,
// are read at the next call.
TEST_F(ArquivoDeEstado, EstadoJaLidoCedeAoArquivoMudadoPorFora)
{
    abrirCupomComItem();
    const QByteArray antes = estadoGravado();
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1000);
    SimuladorECF outroProcesso(pastaImpressora(), raizDrive());
    // The change is made through another object, so sim learns of it only if it looks at the file
    // again; its next call then answers 0.
    outroProcesso.definirLigada(false);
    QByteArray total(18, '0');
    EXPECT_EQ(sim.GrandeTotal(total), 0) << "switched off by the other process";
    QFile arquivo(sim.arquivoEstado());
    // Written straight into the existing file, without a simulator's save. The reuse of a parsed
    // state has to be decided by content: these bytes are older than the last ones read, yet they
    // must count, and the printer is on again.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(arquivo.write(antes), antes.size());
    arquivo.close();
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1000);
}

// Every kind the writer gives a member must read back, faults and the fiscal
// memory included.
TEST_F(ArquivoDeEstado, OQueAImpressoraGravaElaLeDeVolta)
{
    abrirCupomComItem();
    fecharCupom();
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "10:00:00"), 1);
    // The faults are left unused so that all three kinds are in the saved text: a code due twice,
    // a reply and a status. The reply's length is given because the literal would otherwise end at
    // its zero byte.
    sim.injetarCodigo(QStringLiteral("LeituraX"), -27, 2);
    sim.injetarResposta(QStringLiteral("NumeroSerie"), QByteArray("A\0B", 3));
    sim.injetarStatus(2, 1);
    const QByteArray gravado = estadoGravado();
    QString defeito;
    const auto lido = EstadoECF::deJson(gravado, defeito);
    ASSERT_TRUE(lido) << defeito.toStdString();
    // Comparing the rewritten text with the original covers every saved member at once: one that
    // was dropped or altered in reading would make the two differ. The checks after it look at the
    // values themselves.
    EXPECT_EQ(lido->paraJson(), gravado);
    EXPECT_EQ(lido->memoriaFiscal.size(), 1u);
    EXPECT_EQ(lido->falhas.respostas.value(QStringLiteral("NumeroSerie")), QByteArray("A\0B", 3));
}

using TotaisNaoFiscais = std::pair<qint64, qint64>;

// The withdrawal and supply totals (fields 31 and 32) of the last-reduction
// answer, in cents.
TotaisNaoFiscais sangriaESuprimento(const QByteArray& resposta)
{
    // The list counts from 0, so fields 31 and 32 are at 30 and 31.
    const QList<QByteArray> campos = resposta.trimmed().split(',');
    return {campos.value(30).toLongLong(), campos.value(31).toLongLong()};
}

// Changes the first reduction of the fiscal memory.
void mudarPrimeiraReducao(QJsonObject& raiz, const std::function<void(QJsonObject&)>& mudanca)
{
    QJsonArray memoria = raiz["memoriaFiscal"].toArray();
    QJsonObject z = memoria[0].toObject();
    mudanca(z);
    memoria[0] = z;
    raiz["memoriaFiscal"] = memoria;
}

// The reduction keeps its withdrawals and supplies in the file; a file
// written before it kept them still loads, its reduction answering none,
// and a kept record that is damaged is refused like any other member.
TEST_F(ArquivoDeEstado, FechamentoDaReducaoNoArquivoEArquivoAnteriorAEle)
{
    abrirCupomComItem();
    fecharCupom();
    // The two calls take money differently: Sangria gets plain cents, 1234, while Suprimento gets
    // a decimal, 56,78, which is 5678 cents. Both must come before the reduction to be part of its
    // closing record.
    ASSERT_EQ(sim.Sangria("0000000001234"), 1);
    QByteArray dinheiro = "Dinheiro";
    ASSERT_EQ(sim.Suprimento("00000000056,78", dinheiro), 1);
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "18:00:00"), 1);
    const QByteArray gravado = estadoGravado();
    EXPECT_EQ(sangriaESuprimento(resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278)), (TotaisNaoFiscais{1234, 5678}));

    // Removing fechamento imitates the older file. The reduction count checked below stays 1, so
    // the reduction itself was loaded and only its two totals answer 0.
    teste::substituirConteudo(sim.arquivoEstado(), mudarJson(gravado, [](QJsonObject& o) {
                                  mudarPrimeiraReducao(o, [](QJsonObject& z) { z.remove("fechamento"); });
                              }));
    EXPECT_EQ(sangriaESuprimento(resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278)), (TotaisNaoFiscais{0, 0}));
    EXPECT_EQ(numero(&SimuladorECF::NumeroReducoes, 4), 1);
    // nor the next day's, which the printer holds apart from it
    relogio.avancar(24LL * 3600 * 1000);
    // These amounts belong to the day now running. With no closing record to answer from, the last
    // reduction must still say 0 and not borrow 911 and 2233.
    ASSERT_EQ(sim.Sangria("0000000000911"), 1);
    ASSERT_EQ(sim.Suprimento("00000000022,33", dinheiro), 1);
    EXPECT_EQ(sangriaESuprimento(resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278)), (TotaisNaoFiscais{0, 0}));

    // Starts again from gravado, which still has the closing record. A missing record is accepted,
    // but a present one is checked: 12.34 is a number where an integer in text is expected, and
    // the reason gives the whole path, index included.
    teste::substituirConteudo(sim.arquivoEstado(), mudarJson(gravado, [](QJsonObject& o) {
                                  mudarPrimeiraReducao(o, [](QJsonObject& z) {
                                      mudarDentro(z, "fechamento", [](QJsonObject& f) { f["sangria"] = 12.34; });
                                  });
                              }));
    const Erro e = teste::erroDe([&] { sim.estado(); });
    EXPECT_EQ(e.numero(), ErroNumero::FormatoDeArquivoInvalido);
    EXPECT_TRUE(e.descricao().contains(
        QStringLiteral("o membro memoriaFiscal[0].fechamento.sangria não é um número inteiro em texto")))
        << e.descricao().toStdString();
}

// Fields 24 to 29 of the last-reduction answer: discounts, surcharges and
// cancellations, ICMS then ISS.
QList<qint64> ajustesPorImposto(const QByteArray& resposta)
{
    // The six values come in pairs: discounts on ICMS and on ISS, then surcharges, then
    // cancellations. A discount on ISS is therefore the second value and a cancellation on ISS the
    // sixth.
    const QList<QByteArray> campos = resposta.split(',');
    QList<qint64> r;
    for (int i = 23; i < 29; ++i)
        r << campos.value(i).toLongLong();
    return r;
}

// A file written before the printer kept the tax kinds apart loads, its
// reductions answering all of it as ICMS as they did; what the printer does
// after it goes apart.
TEST_F(ArquivoDeEstado, ArquivoAnteriorAosImpostosSeparadosResponde)
{
    // The item's rate counts as ISS, as the answer below shows. One unit at 10,00 less the
    // discount of 2,22 leaves 7,78, so the payment of 778 cents settles the coupon, and 222 must
    // appear as the ISS discount.
    ASSERT_EQ(sim.AbreCupomMFD("", "", ""), 1);
    ASSERT_EQ(sim.VendeItem("77", "LAVAGEM", "0500", "I", "0001", 3, "10,00", "$", "00,00"), 1);
    ASSERT_EQ(sim.IniciaFechamentoCupom("D", "$", "2,22"), 1);
    ASSERT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "778"), 1);
    ASSERT_EQ(sim.TerminaFechamentoCupom(""), 1);
    ASSERT_EQ(sim.ReducaoZ("01/03/24", "18:00:00"), 1);
    EXPECT_EQ(ajustesPorImposto(resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278)),
              (QList<qint64>{0, 222, 0, 0, 0, 0}));

    // The older file lacks the split in two places, the reduction's totals and the running day, so
    // iss is removed from both. Without it the 222 moves to the ICMS side of the pair.
    teste::substituirConteudo(sim.arquivoEstado(), mudarJson(estadoGravado(), [](QJsonObject& o) {
                                  mudarPrimeiraReducao(o, [](QJsonObject& z) {
                                      mudarDentro(z, "totais", [](QJsonObject& t) { t.remove("iss"); });
                                  });
                                  mudarDentro(o, "dia", [](QJsonObject& t) { t.remove("iss"); });
                              }));
    EXPECT_EQ(ajustesPorImposto(resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278)),
              (QList<qint64>{222, 0, 0, 0, 0, 0}));

    relogio.avancar(24LL * 3600 * 1000);
    ASSERT_EQ(sim.AbreCupomMFD("", "", ""), 1);
    ASSERT_EQ(sim.VendeItem("77", "LAVAGEM", "0500", "I", "0001", 3, "10,00", "$", "00,00"), 1);
    // Cancels the 10,00 item with its coupon still open when the reduction is taken. The 1000
    // cents must land in the ISS cancellations, though the file loaded before had no iss member
    // for the day.
    ASSERT_EQ(sim.CancelaItemAnterior(), 1);
    ASSERT_EQ(sim.ReducaoZ("02/03/24", "18:00:00"), 1);
    EXPECT_EQ(ajustesPorImposto(resposta(&SimuladorECF::DadosUltimaReducaoMFD, 1278)),
              (QList<qint64>{0, 0, 0, 0, 0, 1000}));
}

}  // namespace
