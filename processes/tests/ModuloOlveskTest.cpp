#include "ModuloOlvesk.h"

#include "CaixaMensagemRoteirizada.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "TituloDoPrograma.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::PastaDeProgramaTemporaria;

constexpr int32_t naoEncontrado = static_cast<int32_t>(0x80040202);

void gravar(bool mostrar, const QString& descricao = QStringLiteral("Registro nao encontrado"))
{
    EXPECT_TRUE(ModuloOlvesk::GravaLogEMostraErro(naoEncontrado, descricao,
                                                  QStringLiteral(" -> BPAbrirDia.FecharDia - Passo:3"),
                                                  QStringLiteral("FecharDia"), mostrar, QStringLiteral("Varnelo.log"),
                                                  false));
}

QByteArray registro(const char* momento, const char* descricao)
{
    return QByteArray("Data....:") + momento + "\r\nArquivo.:Olvesk\r\nErro....:-2147220990-" + descricao
           + "\r\nFonte...: -> BPAbrirDia.FecharDia - Passo:3\r\n\r\n\r\n";
}

TEST(LogDeErrosDoOlvesk, UmArquivoPorDiaComSeisLinhasPorErro)
{
    PastaDeProgramaTemporaria pasta;
    CaixaMensagemRoteirizada caixa;
    RelogioFalso relogio(Data::civil(QDate(2026, 12, 17), QTime(23, 59, 58)));
    gravar(false);
    relogio.avancar(1000);
    gravar(false, QStringLiteral("Redução já emitida"));
    relogio.avancar(1000);
    gravar(false);

    EXPECT_EQ(teste::conteudo(pasta.logErros() + QStringLiteral("/2026-12-17Varnelo.log")),
              registro("17/12/2026 23:59:58", "Registro nao encontrado")
                  + registro("17/12/2026 23:59:59", "Redu\xe7\xe3o j\xe1 emitida"));
    EXPECT_EQ(teste::conteudo(pasta.logErros() + QStringLiteral("/2026-12-18Varnelo.log")),
              registro("18/12/2026 00:00:00", "Registro nao encontrado"));
    EXPECT_TRUE(caixa.mostradas().empty());
}

// The box carries the running program's title, never the library's name.
TEST(LogDeErrosDoOlvesk, MostraAntesDeGravarESemPastaSoMostra)
{
    PastaDeProgramaTemporaria pasta(false);
    CaixaMensagemRoteirizada caixa;
    RelogioFalso relogio(Data::civil(QDate(2026, 12, 17), QTime(8, 0)));
    TituloDoPrograma::definir(QStringLiteral("Vexo - ZAV"));
    caixa.esperar({QStringLiteral("Registro nao encontrado"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                  vbOK);
    gravar(true);
    TituloDoPrograma::definir(QStringLiteral("Vexo"));
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_FALSE(QDir(pasta.logErros()).exists());
}

}  // namespace
