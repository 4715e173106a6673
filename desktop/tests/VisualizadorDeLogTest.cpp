#include "CaixaMensagemRoteirizada.h"
#include "VisualizadorDeLog.h"

#include <QUrl>
#include <gtest/gtest.h>

TEST(VisualizadorDeLog, EntregaOArquivoAoVisualizadorOuAvisaQueNenhumAbriu)
{
    teste::CaixaMensagemRoteirizada caixa;
    QList<QUrl> entregues;
    bool abre = true;
    const VisualizadorDeLog::Abridor anterior = VisualizadorDeLog::instalar([&](const QUrl& url) {
        entregues << url;
        return abre;
    });
    VisualizadorDeLog::mostrar(QStringLiteral("/prog/LogErros/2009-07-31Varnelo.log"));
    abre = false;
    caixa.esperar({QStringLiteral("Nao foi encontrado o arquivo NOTEPAD.EXE para mostrar o log."),
                   QStringLiteral("Erro localizacao NOTEPAD.EXE"), vbOKOnly, vbCritical},
                  vbOK);
    VisualizadorDeLog::mostrar(QStringLiteral("/prog/LogErros/2009-08-01Varnelo.log"));
    VisualizadorDeLog::instalar(anterior);
    ASSERT_EQ(entregues.size(), 2);
    EXPECT_EQ(entregues[0], QUrl::fromLocalFile(QStringLiteral("/prog/LogErros/2009-07-31Varnelo.log")));
    EXPECT_EQ(caixa.pendentes(), 0u);
}
