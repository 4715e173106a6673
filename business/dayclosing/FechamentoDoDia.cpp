/*
 * Runs one day through a fixed list of steps: percorrer walks passos(), executar turns each step
 * number into a call on BOFecDiario, and relatar hands the outcome to the caller's callback. The
 * BOFecDiario made for the run carries the company, the day and, in Ds_Resultado, the failure text
 * that grows from step to step. fecharDia walks the whole list in a transaction, under the lock on
 * the last closed day. verificarDia stops before the closing steps and opens no transaction, while
 * reabrirDia writes the record without walking.
 */
#include "FechamentoDoDia.h"

#include "BOAtividadeEconomica.h"
#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "Erro.h"
#include "PontoDeParada.h"
#include "TransacaoAberta.h"
#include "Variant.h"

#include <QDateTime>

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString realizado = QStringLiteral("Realizado com sucesso!");
// These numbers tie percorrer and executar to the `numero` values in passos(), so renumbering a
// step means changing both places.
constexpr int passoDosEncerrantes = 5;
constexpr int ultimoPassoDaVerificacao = 13;
constexpr int passoDoKardex = 14;
constexpr int passoDoResultado = 15;
constexpr int passoDoRegistro = 16;

// Drops the time of day. Without it, 31/03 14:30 would compare as later than a last closing of
// 31/03 00:00 and a closed day would get past the guard in fecharDia.
QDateTime soODia(const QDateTime& dia) { return Data::civil(dia.date()); }
}  // namespace

// Only the reference is kept, so `sistema` must outlive this object.
FechamentoDoDia::FechamentoDoDia(BOSistema& sistema) : m_sistema(sistema) {}

const QList<PassoDoFechamento>& FechamentoDoDia::passos()
{
    // The closing-only steps must stay together at the end, because percorrer leaves the loop at
    // the first one when it is only verifying.
    static const QList<PassoDoFechamento> lista = {
        {1, QStringLiteral("Confere o total de cupons com a soma dos itens"), false, false},
        {2, QStringLiteral("Verifica a integridade referencial entre itens de cupom e kardex"), false, false},
        {3, QStringLiteral("Verifica integridade referencial entre item de nota de saída e kardex"), false, false},
        {4, QStringLiteral("Verifica integridade referencial entre item de nota de entrada e kardex"), false, false},
        {5, QStringLiteral("Confere seqüência de abastecimentos"), true, false},
        {6, QStringLiteral("Verifica baixa de abastecimento em duplicidade"), true, false},
        {7, QStringLiteral("Verifica integridade referencial em item de cupom fiscal e abastecimento"), true, false},
        {8, QStringLiteral("Verifica seqüência de vendas com GT dos ECFs"), false, false},
        {9, QStringLiteral("Confere recebimento e troco"), false, false},
        {10, QStringLiteral("Verifica recebimentos sem cupom correspondente"), false, false},
        {11, QStringLiteral("Verifica quantidade baixada em item de cupom e abastecimento"), true, false},
        {12, QStringLiteral("Verifica se toda nota de entrada foi concluída"), false, false},
        {13, QStringLiteral("Verifica se todo caixa foi conferido"), false, false},
        {14, QStringLiteral("Atualiza estoque de kardex"), false, true},
        {15, QStringLiteral("Apura resultado econômico"), false, true},
        {16, QStringLiteral("Grava fechamento diário"), false, true},
    };
    return lista;
}

bool FechamentoDoDia::vendeCombustivel()
{
    const QString rotulo = QStringLiteral("FechamentoDoDia.vendeCombustivel");
    BOAtividadeEconomica atividade;
    atividade.setObBOSistema(&m_sistema);
    atividade.ObVO().Cd_AtividadeEconomica = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_AtividadeEconomica;
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo);
    atividade.Consultar(true);
    conexao.fechar();
    return atividade.ObVO().Ic_VendeCombustiveis;
}

bool FechamentoDoDia::fecharDia(const QDateTime& dia, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                                QString& Ds_Resultado)
{
    const QString rotulo = QStringLiteral("FechamentoDoDia.fecharDia");
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo);
    // Declared after the connection, so it is destroyed before it: on an early return or an error
    // the transaction ends while the connection is still held.
    TransacaoAberta transacao(m_sistema.ObVO(), rotulo);
    // Locked, so a second back office closing the same day waits here and
    // then finds it closed.
    if (soODia(dia) <= soODia(m_sistema.ObBOEmpresaUsuaria().TravarUltimoFechamento()))
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("O movimento desse dia foi fechado, operação não permitida."), rotulo);
    BOFecDiario fechamento;
    prepararRegistro(fechamento, dia);
    bool parado = false;
    const bool passou =
        percorrer(fechamento, {true, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida}, parado);
    Ds_Resultado = fechamento.ObVO().Ds_Resultado;
    // Leaving without gravar() is what undoes the steps already run. The text was copied out just
    // before, so the caller still gets the failures found up to the stop.
    if (parado)
        return false;
    // Reached with failed steps too: the record with their texts is committed, and only the return
    // value tells the caller that the day did not pass.
    transacao.gravar();
    conexao.fechar();
    return passou;
}

bool FechamentoDoDia::verificarDia(const QDateTime& dia, QString& Ds_Resultado)
{
    ConexaoAberta conexao(m_sistema.ObVO(), QStringLiteral("FechamentoDoDia.verificarDia"));
    BOFecDiario fechamento;
    prepararRegistro(fechamento, dia);
    bool parado = false;
    // With both options off the walk ends after step 13, and a failure in step 5 counts as one.
    const bool passou = percorrer(fechamento, {false, false}, parado);
    Ds_Resultado = fechamento.ObVO().Ds_Resultado;
    conexao.fechar();
    return passou;
}

void FechamentoDoDia::reabrirDia(const QDateTime& dia)
{
    const QString rotulo = QStringLiteral("FechamentoDoDia.reabrirDia");
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo);
    TransacaoAberta transacao(m_sistema.ObVO(), rotulo);
    BOEmpresaUsuaria& empresa = m_sistema.ObBOEmpresaUsuaria();
    // Called for its lock alone, the date it returns being unused: a closing of the same company
    // waits here until this transaction ends.
    empresa.TravarUltimoFechamento();
    BOFecDiario fechamento;
    prepararRegistro(fechamento, dia);
    fechamento.ObVO().Ds_Resultado = realizado;
    QString texto;
    fechamento.IncluirFechamentoDiario(texto);
    // Re-opening 31/03 leaves 30/03 as the last closed day, so the guard in fecharDia lets 31/03
    // through again. Days after the re-opened one become open with it.
    empresa.ObVO().Dt_UltimoFechamento = soODia(dia).addDays(-1);
    empresa.Alterar();
    transacao.gravar();
    conexao.fechar();
}

void FechamentoDoDia::prepararRegistro(BOFecDiario& fechamento, const QDateTime& dia) const
{
    fechamento.setObBOSistema(&m_sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    fechamento.ObVO().Dt_FecDiario = soODia(dia);
}

// A failed step does not end the walk: later steps still run and add their own texts, so one run
// reports every failure it meets. Only a stop request or an error raised by a step cuts it short.
bool FechamentoDoDia::percorrer(BOFecDiario& fechamento, const Opcoes& opcoes, bool& parado)
{
    const bool combustivel = vendeCombustivel();
    bool passou = true;
    QString& registro = fechamento.ObVO().Ds_Resultado;
    for (const PassoDoFechamento& passo : passos()) {
        if (passo.soFechamento && !opcoes.fechando)
            break;
        PontoDeParada::aqui("FechamentoDoDia.entrePassos");
        // Asked before the fuel test, so a skipped step can be stopped at too. Nothing asks after
        // the last step, so a request made during step 16 no longer undoes the closing.
        if (deveParar && deveParar()) {
            parado = true;
            return false;
        }
        // A skipped step is reported but leaves `passou` alone, so a company that sells no fuel
        // can still close its day.
        if (passo.soCombustivel && !combustivel) {
            relatar(passo, DesfechoDoPasso::NaoSeAplica, fechamento);
            continue;
        }
        if (aoIniciarPasso)
            aoIniciarPasso(passo.numero);
        // Must come before executar, which writes the record in this step. The text is empty here
        // only when no earlier step has failed.
        if (passo.numero == passoDoRegistro && registro.isEmpty())
            registro = realizado;
        QString texto;
        // The step runs even when its failure is to be ignored; the option only turns the outcome
        // into a pass, and the text it gave is then dropped.
        const bool ok = executar(passo.numero, fechamento, texto) ||
                        (passo.numero == passoDosEncerrantes && opcoes.ignorarEncerrantes);
        if (!ok) {
            passou = false;
            if (!registro.isEmpty())
                registro += crlf + crlf;
            registro += QStringLiteral("Erro no procedimento que ") + passo.texto + crlf + texto;
        }
        // The last closed day moves only when all the steps passed, step 16 included. After a
        // failure in step 3, say, the record is written but the day stays open.
        if (passo.numero == passoDoRegistro && passou) {
            BOEmpresaUsuaria& empresa = m_sistema.ObBOEmpresaUsuaria();
            empresa.ObVO().Dt_UltimoFechamento = fechamento.ObVO().Dt_FecDiario;
            empresa.Alterar();
            PontoDeParada::aqui("FechamentoDoDia.registroGravado");
        }
        relatar(passo, ok ? DesfechoDoPasso::Passou : DesfechoDoPasso::Falhou, fechamento);
    }
    return passou;
}

bool FechamentoDoDia::executar(int numero, BOFecDiario& fechamento, QString& texto)
{
    switch (numero) {
    case 1:
        return fechamento.VerificarSomaDeCupomEItens(texto).paraBoolean();
    case 2:
        return fechamento.VerificarItemCupomFiscalSemCardex(texto);
    case 3:
        return fechamento.VerificarItemNotaSaidaSemCardex(texto);
    case 4:
        return fechamento.VerificarItemNotaEntradaSemCardex(texto);
    case 5:
        return fechamento.VerificarSequenciaDeAbastecimentos(texto);
    case 6:
        return fechamento.VerificarBaixaAbastecimentoDuplicidade(texto);
    case 7:
        return fechamento.VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(texto);
    case 8:
        return fechamento.VerificarSequenciaDeVendasComGtEcf(texto);
    case 9:
        return fechamento.VerificarRecebimentos(texto);
    case 10:
        return fechamento.VerificarRecebimentoSemCupom(texto);
    case 11:
        return fechamento.VerificarQuantidadeBaixaEAbastecimento(texto);
    case 12:
        return fechamento.VerificarTodasEntradasForamConcluidas(texto);
    case ultimoPassoDaVerificacao:
        return fechamento.VerificarExisteCaixaNaoFechado(texto);
    case passoDoKardex: {
        // Read again: another station may have moved the last closed day.
        BOEmpresaUsuaria& empresa = m_sistema.ObBOEmpresaUsuaria();
        empresa.Consultar();
        // The last argument is true only on the last day of the month: 31/03 gives 31 == 31, while
        // 30/03 gives 30 == 31, false.
        const QDate dia = fechamento.ObVO().Dt_FecDiario.date();
        return fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(
            empresa.ObVO().Dt_UltimoFechamento, texto, true, dia.day() == dia.daysInMonth());
    }
    case passoDoResultado:
        m_sistema.ObBOEmpresaUsuaria().Consultar();
        return fechamento.ApurarResultado(texto);
    // Any number without a case of its own lands here and writes the closing record, so a step
    // added to passos() needs its case above.
    default:
        return fechamento.IncluirFechamentoDiario(texto);
    }
}

void FechamentoDoDia::relatar(const PassoDoFechamento& passo, DesfechoDoPasso desfecho,
                              const BOFecDiario& fechamento) const
{
    // The text is the whole run's so far, not this step's: after a failure in step 2, the report
    // of a passing step 3 still carries it.
    if (aoTerminarPasso)
        aoTerminarPasso({passo.numero, passo.texto, desfecho, fechamento.ObVO().Ds_Resultado});
}
