/*
 * Opens the invoice reprint from the main window's menu and leaves the run to
 * ReimpressaoPorTeclas, which receives the expected texts, a callback that triggers the entry and
 * another that reads the error log. The fixture stores the invoice and loads the window first, and
 * its modal runner and print queue are handed to the same check.
 */
#include "PrincipalNoBanco.h"

#include "ExecutorModalRoteirizado.h"
#include "FilaEmPdf.h"
#include "InstalacaoDaImpressao.h"
#include "NotaParaImprimir.h"
#include "ReimpressaoPorTeclas.h"

#include <QDir>
#include <QFile>

namespace {

// The till's invoice reprint on a station whose invoice printer is a
// print-to-file queue.
class ReimpressaoDaNotaFiscalNoCaixaTest : public PrincipalNoBanco {
protected:
    void SetUp() override
    {
        PrincipalNoBanco::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        instalarImpressaoDosDocumentos();
        teste::NotaParaImprimir::gravar([this](const QString& sql) { executar(sql); }, Vexo::ObBOSistema().ObVO());
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        janela->Load();
    }

    QString log() const
    {
        QString r;
        for (const QFileInfo& f : QDir(pasta.caminho(QStringLiteral("LogErros"))).entryInfoList(QDir::Files)) {
            QFile arquivo(f.filePath());
            if (arquivo.open(QIODevice::ReadOnly))
                r += QString::fromLatin1(arquivo.readAll());
        }
        return r;
    }

    teste::FilaEmPdf fila;
    teste::ExecutorModalRoteirizado modais;
};

TEST_F(ReimpressaoDaNotaFiscalNoCaixaTest, PeloMenuComAsTeclas)
{
    const teste::ReimpressaoPorTeclas reimpressao{
        {QStringLiteral("Digite o Número da nota fiscal"), QStringLiteral("Número nota fiscal"),
         QStringLiteral("O valor digitado nao e um Número valido"), QStringLiteral("Número invalido")},
        Vexo::TituloAplicacao,
        [this] {
            QAction& entrada = acao("mnuReimprimirNotaFiscal");
            // A disabled QAction ignores trigger(), so its state is asserted first.
            ASSERT_TRUE(entrada.isEnabled());
            entrada.trigger();
        },
        [this] { return log(); },
        QStringLiteral("Principal.mnuReimprimirNotaFiscal_Click")};
    reimpressao.conferir(caixas, modais, fila);
}

}  // namespace
