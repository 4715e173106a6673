/*
 * Lets the user point the program at another database and saves that choice in the settings. The
 * screen is shown first, the settings are read again, and only then are the screen's values laid
 * over the record and saved.
 */
#include "NovoCaminhoBD.h"

#include "BOSistema.h"
#include "BancoDeDados.h"
#include "ComboBox.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "ReservaPostgreSQL.h"
#include "TextBox.h"
#include "VOSistema.h"

namespace {

// The choice as the screen holds it; no provider chosen cannot be stored.
void guardarEscolha(const BancoDeDados& tela, BOSistema& sistema)
{
    const ComboBox& provider = *tela.controle<ComboBox>("Provider");
    // Checked before the record is touched, so a refusal leaves it as it was read.
    if (provider.ListIndex() < 0)
        throw Erro::doRuntime(ErroNumero::ArgumentoInvalido);
    VOSistema& vo = sistema.ObVO();
    vo.Cd_BD = static_cast<CdBancoDadosEnum>(provider.ItemData(provider.ListIndex()));
    vo.Provider = provider.Text();
    vo.ServidorBd = tela.controle<TextBox>("DataSource")->Text();
    vo.ServidorBdPadrao = vo.ServidorBd;
    vo.Ds_PathArquivos = tela.controle<TextBox>("Ds_PathArquivos")->Text();
    sistema.Salvar();
    // Sessions kept for the old server must not outlive the change.
    db::ReservaPostgreSQL::esvaziar();
}

}  // namespace

bool NovoCaminhoBD(BOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai)
{
    try {
        BancoDeDados tela(sistema.ObVO(), pai);
        tela.MostrarModal();
        // Runs even when the user cancels. It must come before guardarEscolha, because a later
        // read would replace the chosen values with the stored ones.
        sistema.Consultar(false);
        if (!tela.Fl_DigitadoOk)
            return false;
        guardarEscolha(tela, sistema);
        return true;
    } catch (...) {
        // Whatever was thrown is taken as an Erro, so no exception leaves this function.
        const Erro e = Erro::atual();
        gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", NovoCaminhoBD"),
                                     QStringLiteral("NovoCaminhoBD"), true, gravador.NomeArquivoLog(), false, true);
        return false;
    }
}
