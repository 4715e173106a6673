#pragma once

#include "ArquivoDeExportacao.h"
#include "ChaveEADDeTeste.h"
#include "ConteudoDeArquivo.h"
#include "PassoMorto.h"
#include "VariavelDeAmbiente.h"

#include <functional>
#include <gtest/gtest.h>

namespace teste {

// A signed export killed just before and just after its file takes its
// name, each time over an older signed file. The child runs `exportar` onto
// the parent's path in a fixture of its own, with the parent's program
// folder and so its key. Killed before, the name holds the older file byte
// for byte; after, the new file whole, beginning with `cabeca` and signed
// under the key; never a file without its signature. In the child this
// runs the export and returns.
inline void morrerAoTomarONome(const QString& passo, const QString& pastaPrograma, const QString& caminho,
                               const ChaveEADDeTeste& chave, const QByteArray& cabeca,
                               const std::function<void(const QString&)>& exportar)
{
    const struct {
        const char* ponto;
        bool novoComONome;
    } casos[] = {{ArquivoDeExportacao::pontoAntesDoNome, false}, {ArquivoDeExportacao::pontoDepoisDoNome, true}};
    for (const auto& c : casos) {
        const QString nome = passo + QLatin1Char('-') + QLatin1String(c.ponto);
        if (PassoMorto::ehOPasso(nome)) {
            const VariavelDeAmbiente pasta("VEXO_HOME", PassoMorto::valor(QStringLiteral("PASTA")));
            exportar(PassoMorto::valor(QStringLiteral("CAMINHO")));
            ADD_FAILURE() << "the export went past " << c.ponto;
            return;
        }
    }
    const QByteArray antigo = "ANTIGO\r\n";
    const QByteArray antigoAssinado = antigo + "EAD" + chave.assinaturaAMao(antigo) + "\r\n";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ponto);
        substituirConteudo(caminho, antigoAssinado);
        const PassoMorto::Resultado r =
            PassoMorto::matar(passo + QLatin1Char('-') + QLatin1String(c.ponto), c.ponto,
                              {{QStringLiteral("PASTA"), pastaPrograma}, {QStringLiteral("CAMINHO"), caminho}});
        ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
        const QByteArray lido = conteudo(caminho);
        if (c.novoComONome) {
            EXPECT_TRUE(lido.startsWith(cabeca)) << lido.left(40).constData();
            EXPECT_TRUE(chave.confere(lido)) << lido.right(300).constData();
        } else {
            EXPECT_EQ(lido, antigoAssinado);
        }
    }
}

}  // namespace teste
