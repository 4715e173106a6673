/*
 * Reprints an invoice in one pass: ask for the number, read the invoice, confirm, print. The same
 * BONotaSaida goes through every step, first holding the search keys, then the data read, which
 * both the question and the printer use.
 */
#include "ReimpressaoDeNotaFiscal.h"

#include "BOEmpresaUsuaria.h"
#include "BONotaSaida.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "CaixaDeEntrada.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "FormatoBR.h"
#include "RLNotaSaida.h"
#include "Variant.h"
#include "VOSistema.h"

#include <memory>

namespace {

// Needs a note already read by Consultar, since the issue date and the person's name come from it.
// Each \r starts a new line in the box.
QString perguntaDaImpressao(const BONotaSaida& nota)
{
    return QStringLiteral("Deseja iniciar a impressão da nota fiscal: ")
           + FormatoBR::numero(double(nota.ObVO().No_Nota), QStringLiteral("000,000")) + QStringLiteral("\rEmitida em: ")
           + FormatoBR::data(nota.ObVO().Dt_Emissao, QStringLiteral("dd/mm/yyyy")) + QStringLiteral("\rPara: ")
           + nota.ObBOPessoa().ObVO().Nm_Pessoa + QStringLiteral("?");
}

}  // namespace

void ReimpressaoDeNotaFiscal::executar(BOSistema& sistema, const Textos& textos, const QString& dono,
                                       const QString& tituloDoPrograma)
{
    BONotaSaida nota;
    nota.setObBOSistema(&sistema);
    const std::unique_ptr<RLNotaSaida> impressora = RLNotaSaida::criar();
    impressora->setObBOSistema(&sistema);
    const Variant resposta(CaixaDeEntrada::perguntar(textos.pergunta, textos.titulo));
    // Checked before the connection is opened, so a refused number costs no database access.
    if (!resposta.ehNumerico()) {
        CaixaMensagem::atual().mostrar(textos.numeroInvalido, textos.tituloNumeroInvalido, vbOKOnly, vbExclamation);
        return;
    }
    BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
    // The company, the note type and the number together pick the invoice, so all three must be
    // set before Consultar.
    nota.ObVO().Cd_PessoaUsuaria = empresa.ObVO().Cd_PessoaUsuaria();
    nota.ObVO().setCd_TipoNF(empresa.ObVO().Cd_TipoNfFaturamento);
    nota.ObVO().No_Nota = resposta.paraLong();
    ConexaoAberta conexao(sistema.ObVO(), dono);
    nota.Consultar(false);
    // Closed before the question, so the connection is not held while the user decides.
    conexao.fechar();
    // The second button, No, is the default: a hasty Enter prints nothing.
    if (CaixaMensagem::atual().mostrar(perguntaDaImpressao(nota), tituloDoPrograma, vbYesNo, vbQuestion,
                                       vbDefaultButton2)
        == vbNo)
        return;
    impressora->ImprimirNotaDestinadaCliente(nota);
}
