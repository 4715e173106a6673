/*
 * Checks a day's fuel movement and then writes its fuel-book pages, as five numbered tasks run by
 * the frame's loop. One BOFecDiario, set to the company and the day, serves all five, and
 * executarTarefa turns each number into its call. The check box under the grid is read when it is
 * needed, by task 1 and again by task 5.
 */
#include "GerarLmc.h"

#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "CheckBox.h"
#include "ModuleVarnelo.h"
#include "Relogio.h"
#include "TransacaoAberta.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {

const QString Rotulo = QStringLiteral("GerarLmc.GerarLmc");

}  // namespace

GerarLmc::GerarLmc(QWidget* pai)
    : DayTaskScreen("GerarLmc", QStringLiteral("Geração LMC"),
                    {
                        {1, QStringLiteral("Confere seqüência de abastecimentos"), true},
                        {2, QStringLiteral("Verifica baixa de abastecimento em duplicidade"), true},
                        {3, QStringLiteral("Verifica integridade referencial em item de cupom fiscal e abastecimento"),
                         true},
                        {4, QStringLiteral("Verifica quantidade baixada em item de cupom e abastecimento"), true},
                        {5, QStringLiteral("Inclui LMC"), true},
                    },
                    7, {1100, true}, pai)
{
    // The top of 0 is provisional: the grid's height depends on its rows, so
    // posicionarAbaixoDaGrade gives the real one.
    construirControles({{"Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida", TipoControle::CheckBox,
                         QStringLiteral("Ignorar erro sequencia encerrantes"), 2, {1500, 0, 3500, 375}}});
    m_ignorar = controle<CheckBox>("Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida");
}

void GerarLmc::posicionarAbaixoDaGrade(int topo)
{
    m_ignorar->move(m_ignorar->x(), Twips::pixels(topo));
}

bool GerarLmc::ignorarEncerrantes() const
{
    return m_ignorar->Value() == 1;
}

void GerarLmc::Form_Activate()
{
    AtualizarGrid();
    Relogio::atual().cederInterface();
}

bool GerarLmc::gerarLmc(const QDateTime& Dt_Dia, QString& Ds_Resultado)
{
    return rodarDia(QStringLiteral(", vexo.GerarLmc, "), [&] {
        No_TarefaAtual = 1;
        setCaptionDoDia(QStringLiteral("Gerando LMC para o dia "), Dt_Dia);
        reconstruir();
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(&sistema);
        fecDiario.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        fecDiario.ObVO().Dt_FecDiario = Dt_Dia;
        // Five passes reach numbers 1 to 5; the table goes on to 7, but 6 and 7 have no task.
        return percorrerTarefas(5, fecDiario.ObVO().Ds_Resultado, Ds_Resultado, [&](int numero, QString& texto) {
            return executarTarefa(fecDiario, numero, texto);
        });
    });
}

bool GerarLmc::executarTarefa(BOFecDiario& fecDiario, int numero, QString& Ds_Resultado)
{
    switch (numero) {
    case 1: {
        const bool passou = fecDiario.VerificarSequenciaDeAbastecimentos(Ds_Resultado);
        // The check runs whether or not the box is ticked; the box only turns its failure into a
        // pass, so the later tasks' marks are not affected.
        return passou || ignorarEncerrantes();
    }
    case 2: return fecDiario.VerificarBaixaAbastecimentoDuplicidade(Ds_Resultado);
    case 3: return fecDiario.VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(Ds_Resultado);
    case 4: return fecDiario.VerificarQuantidadeBaixaEAbastecimento(Ds_Resultado);
    default: return incluirLmc(fecDiario, Ds_Resultado);
    }
}

bool GerarLmc::incluirLmc(BOFecDiario& fecDiario, QString& Ds_Resultado)
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    sistema.AbrirConexao(Rotulo);
    bool incluido = false;
    {
        // The inner block ends this object's life before the connection is closed.
        TransacaoAberta transacao(sistema.ObVO(), Rotulo);
        incluido = fecDiario.IncluirLmc(ignorarEncerrantes(), Ds_Resultado);
        if (!incluido)
            fecDiario.ExcluirLmc(Ds_Resultado);
        // Reached after a refused inclusion too, so the withdrawal is stored with it; the task
        // still fails, because incluido stays false. An exception above skips this line.
        transacao.gravar();
    }
    sistema.FecharConexao(Rotulo);
    return incluido;
}
