/*
 * Closes a day of sales with one fault provoked and checks that the log, the message, the
 * printer's fiscal memory, the reduction table and the movement folder all agree on what failed.
 * The fault is then removed, and where a reduction had been printed the next morning's opening
 * must complete what the closing left undone. Each Caso carries both the fault and the outcome
 * expected of it.
 */
#include "DiaFiscalNoBanco.h"

#include "Data.h"
#include "VOReducaoZ.h"

#include <QRegularExpression>

namespace {

const QDate hoje(2026, 12, 17);

enum class Falha { DesligadaAntes, SemRespostaAposReducao, PastaDoMovimentoAusente, AssinaturaRecusada };

// reducaoImpressa is about the printer's memory and linhaGravada about the database; they differ
// when the printer falls silent between the two. devolveODia chooses between the day and
// Data::zero() as the value the closing returns.
struct Caso {
    Falha falha;
    QList<int> passosComFalha;
    bool reducaoImpressa;
    bool linhaGravada;
    bool devolveODia;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << "falha " << static_cast<int>(c.falha);
}

class FechamentoComFalha : public DiaFiscalNoBanco, public ::testing::WithParamInterface<Caso> {
protected:
    void provocar(Falha falha)
    {
        switch (falha) {
        case Falha::DesligadaAntes: ecf.definirLigada(false); break;
        case Falha::SemRespostaAposReducao:
            // The printer stops answering once the reduction is printed.
            ecf.injetarCodigo(QStringLiteral("RelatorioTipo60Mestre"), 0);
            break;
        case Falha::PastaDoMovimentoAusente: QDir(pastaDoMovimento).removeRecursively(); break;
        case Falha::AssinaturaRecusada: teste::ChaveEADDeTeste::semChave(pasta.caminho()); break;
        }
    }
    void desfazer(Falha falha)
    {
        ecf.limparFalhas();
        // mkpath does nothing when the folder is there, so it runs for every fault.
        QDir().mkpath(pastaDoMovimento);
        if (falha == Falha::AssinaturaRecusada)
            chave.configurar(pasta.caminho());
    }
    // The steps the log names, in its order.
    QList<int> passosNoLog(const QDate& dia) const
    {
        QList<int> passos;
        // The step is a single digit right before the line end: "Passo:3" gives 3, while
        // "Passo:12" would not match.
        const QRegularExpression fonte(QStringLiteral("Fonte\\.\\.\\.:.* -> BPAbrirDia\\.FecharDia - Passo:(\\d)\\r\\n"));
        for (auto m = fonte.globalMatch(logDoDia(dia)); m.hasNext();)
            passos << m.next().captured(1).toInt();
        return passos;
    }
};

// Every step runs and each failed one is logged and handed back; the day
// keeps a whole reduction row or none, and no file but a whole signed one.
// The next opening then records the printed reduction and writes its file.
TEST_P(FechamentoComFalha, CadaPassoRegistradoSemArquivoParcialEAberturaSeguinteCompleta)
{
    const Caso c = GetParam();
    diaDeVendas();
    provocar(c.falha);
    const QDateTime movimento = fecharDia(Data::civil(hoje, QTime(23, 0)));

    EXPECT_EQ(passosNoLog(hoje), c.passosComFalha);
    QList<int> passosNaMensagem;
    // An empty message still splits into one empty line, read as step 0, so silence cannot match
    // an expected list.
    for (const QString& linha : mensagem.split(QLatin1Char('\n')))
        passosNaMensagem << linha.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 1).toInt();
    EXPECT_EQ(passosNaMensagem, c.passosComFalha) << mensagem.toStdString();
    EXPECT_EQ(movimento, c.devolveODia ? Data::civil(hoje) : Data::zero());
    EXPECT_EQ(ecf.estado().memoriaFiscal.size(), c.reducaoImpressa ? 1u : 0u);
    EXPECT_EQ(reducoesGravadas(), c.linhaGravada ? 1 : 0);
    EXPECT_TRUE(arquivosDoMovimento().isEmpty()) << arquivosDoMovimento().join(' ').toStdString();

    desfazer(c.falha);
    if (!c.reducaoImpressa)
        return;
    telaEm(Data::civil(hoje.addDays(1), QTime(8, 0)));
    ASSERT_TRUE(driver->AbrirDia());
    abrirDia(Data::civil(hoje.addDays(1), QTime(8, 0)));
    // A row the closing stored is edited and a missing one inserted, so one row remains either
    // way.
    EXPECT_EQ(edicao, c.linhaGravada ? Tp_EdicaoAlteracao : Tp_EdicaoInclusao);
    const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContReducoes AS v FROM ReducaoZ")).paraLong(), z.crz);
    EXPECT_EQ(arquivosDoMovimento(), QStringList{QFileInfo(arquivoDoDia(hoje)).fileName()});
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(hoje))));
}

// With the printer off, steps 1 to 4 all fail; the other faults fail step 3 alone.
INSTANTIATE_TEST_SUITE_P(
    Falhas, FechamentoComFalha,
    ::testing::Values(Caso{Falha::DesligadaAntes, {1, 2, 3, 4}, false, false, false},
                      Caso{Falha::SemRespostaAposReducao, {3}, true, false, false},
                      Caso{Falha::PastaDoMovimentoAusente, {3}, true, true, true},
                      Caso{Falha::AssinaturaRecusada, {3}, true, true, true}));

}  // namespace
