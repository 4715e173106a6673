/*
 * Holds the station's own company record and runs the jobs that concern the whole station: the
 * daily credit block, stock consolidation, workbook import and export, and packaging transfers.
 * The longer jobs are handed to helper objects built for one call, which get the system object
 * and, where they need it, this object's data access. The district, street and invoice layout are
 * refreshed from the codes in the held record when they are asked for. The remaining queries go
 * straight to the data access through encaminhar, which only adds the error handler.
 */
#include "BOEmpresaUsuaria.h"

#include "Andamento.h"
#include "AplicacaoPlanilha.h"
#include "BOBairro.h"
#include "BOLayOutNotaFiscalSaida.h"
#include "BOLogradouro.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "ExportacaoInventarioEstoque.h"
#include "FalhasDeValidacao.h"
#include "ImportacaoDeDespesas.h"
#include "ImportacaoInventarioEstoque.h"
#include "MapaVendaCombustivel.h"
#include "ObjetoRelacionado.h"
#include "PastaDeTrabalho.h"
#include "PreparacaoEstoqueConsolidado.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TransferenciaAutomaticaDeEmbalagem.h"
#include "VOSistema.h"

#include <QFileInfo>

// The three related objects exist from the start because setObBOSistema and the getters
// dereference them without a check; a setter must therefore never be given a null pointer.
BOEmpresaUsuaria::BOEmpresaUsuaria()
    : BO("BOEmpresaUsuaria"),
      m_bairro(std::make_shared<BOBairro>()),
      m_logradouro(std::make_shared<BOLogradouro>()),
      m_layout(std::make_shared<BOLayOutNotaFiscalSaida>())
{
}

BOEmpresaUsuaria::~BOEmpresaUsuaria() = default;

void BOEmpresaUsuaria::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_bairro->setObBOSistema(sistema);
    m_logradouro->setObBOSistema(sistema);
    m_layout->setObBOSistema(sistema);
}

// The reference leads to the shared object, not to a snapshot: once the record holds another code,
// the next access refills that same object. Copy what has to outlive the call.
BOBairro& BOEmpresaUsuaria::ObBOBairro() const
{
    AtualizarBairro();
    return *m_bairro;
}

void BOEmpresaUsuaria::setObBOBairro(std::shared_ptr<BOBairro> bairro)
{
    m_bairro = std::move(bairro);
}

BOLogradouro& BOEmpresaUsuaria::ObBOLogradouro() const
{
    AtualizarLogradouro();
    return *m_logradouro;
}

void BOEmpresaUsuaria::setObBOLogradouro(std::shared_ptr<BOLogradouro> logradouro)
{
    // Only the pointer is swapped. The system object is not handed over here, and the next getter
    // call still compares the new object's code with the record's.
    m_logradouro = std::move(logradouro);
}

BOLayOutNotaFiscalSaida& BOEmpresaUsuaria::ObBOLayOutNotaFiscalSaida() const
{
    AtualizarLayOutNotaFiscalSaida();
    return *m_layout;
}

void BOEmpresaUsuaria::setObBOLayOutNotaFiscalSaida(std::shared_ptr<BOLayOutNotaFiscalSaida> layout)
{
    m_layout = std::move(layout);
}

void BOEmpresaUsuaria::AtualizarBairro() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarBairro", *m_bairro, "Cd_Bairro", ObVO().Cd_Bairro());
}

void BOEmpresaUsuaria::AtualizarLogradouro() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarLogradouro", *m_logradouro, "Cd_Logradouro",
                       ObVO().Cd_Logradouro());
}

// A company without a layout row gets the record's defaults: every measure 0.
void BOEmpresaUsuaria::AtualizarLayOutNotaFiscalSaida() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarLayOutNotaFiscalSaida", *m_layout, "Cd_PessoaUsuaria",
                       ObVO().Cd_PessoaUsuaria());
}

// The data-access member is a template argument, so a wrong name fails to compile. It must not be
// overloaded, and its default arguments are lost through the pointer, so forwarders pass every
// argument. The return type is deduced, which is why this definition has to stand above its first
// use.
template <auto membro, class... Args>
auto BOEmpresaUsuaria::encaminhar(const char* nome, const Args&... args)
{
    // Returning the call's result directly also works for members that return void, such as
    // GerarResumoContaAReceber.
    return protegido(nome, [&] { return (dal().*membro)(args...); });
}

// Applies to every edit type, the query included: nothing is read without
// the company's code.
void BOEmpresaUsuaria::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria() == 0, QStringLiteral(") É obrigatório informar codigo da pessoa usuaria"));
}

const QDateTime& BOEmpresaUsuaria::ConsultarUltimoFechamento()
{
    // The data access puts the date into the held record itself and tells whether it found the
    // row. The full Consultar is reached only without a row, to raise the usual refusal.
    if (!dal().ConsultarUltimoFechamento())
        Consultar(false);
    // This refers to the field of the held record, so a later read of the company changes what the
    // caller sees; keep a copy to compare two readings.
    return ObVO().Dt_UltimoFechamento;
}

const QDateTime& BOEmpresaUsuaria::TravarUltimoFechamento()
{
    if (!dal().ConsultarUltimoFechamentoTravado())
        Consultar(false);
    return ObVO().Dt_UltimoFechamento;
}

bool BOEmpresaUsuaria::RotinaDiaria()
{
    return protegido("RotinaDiaria", [&] {
        // The switch is tested first, so with it off the data access is never called. True needs
        // both the switch and a true answer from the block; ExecutarRotinaDiariaPendente stamps
        // the day on that result.
        return ObVO().Fl_BloqAutCredito == 1 && dal().BloqueiaAutomaticamenteCreditoClienteEmAtraso();
    });
}

bool BOEmpresaUsuaria::rotinaPendente() const
{
    // Both sides lose their time, so only the calendar day counts: stamped on the 10th and read at
    // 00:05 on the 11th, the routine is pending; stamped at 08:00 and read at 17:00 the same day,
    // it is not. A stamp later than today is not pending either.
    return Data::semHora(ObVO().Dt_UltimaRotinaDiaria) < Data::semHora(Relogio::atual().agora());
}

// Another station may have run the day's routine since this one read the
// row: the date is checked again on the row just read. With the block off
// nothing is stamped, so every tick reads the row again.
bool BOEmpresaUsuaria::ExecutarRotinaDiariaPendente(const QString& rotulo)
{
    return protegido("ExecutarRotinaDiariaPendente", [&] {
        // This test uses the record already in memory, so once the day is stamped further ticks
        // return without opening a connection.
        if (!rotinaPendente())
            return false;
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        // The re-read also matters for the write below: Alterar stores the whole row, and without
        // it this station's older copy of the settings would go back over newer ones. Unsaved
        // changes in the held record are lost here.
        Consultar(false);
        // The second test comes before RotinaDiaria, so the block doesn't run again when the row
        // just read already bears today's stamp.
        const bool executou = rotinaPendente() && RotinaDiaria();
        if (executou) {
            ObVO().Dt_UltimaRotinaDiaria = Data::semHora(Relogio::atual().agora());
            Alterar(false);
        }
        conexao.fechar();
        return executou;
    });
}

bool BOEmpresaUsuaria::GerarArquivoExcelVendaCombustivel(const QString& Ds_CaminhoArquivoExcel,
                                                         const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return protegido("GerarArquivoExcelVendaCombustivel", [&] {
        // Opening and closing use the same label, so the two calls must keep sharing this one
        // string.
        static const QString rotulo = QStringLiteral("BOEmpresaUsuaria.GerarArquivoExcelVendaCombustivel");
        sistema().AbrirConexao(rotulo);
        // The rows are read after the connection is closed, so this query has to return a detached
        // record set. The connection is then not held while the spreadsheet is filled.
        db::Recordset vendas = dal().rsMargemContribuicaoPorProdutoEDia(Dt_Inicial, Dt_Final, true);
        sistema().FecharConexao(rotulo);

        AplicacaoPlanilha& aplicacao = AplicacaoPlanilha::atual();
        PastaDeTrabalho pasta = QFileInfo::exists(Ds_CaminhoArquivoExcel)
                                    ? PastaDeTrabalho::abrir(Ds_CaminhoArquivoExcel)
                                    : PastaDeTrabalho();
        // The name in the sheets comes from the system object's user company, not from this
        // object's record. Only the first date is passed on, as the start of the layout; Dt_Final
        // does nothing beyond limiting the query.
        MapaVendaCombustivel::preencher(pasta, sistema().ObBOEmpresaUsuaria().ObVO().Nm_Fantasia, Dt_Inicial, vendas);
        aplicacao.mostrar(pasta);
        return false;
    });
}

void BOEmpresaUsuaria::ImportarDespesasDeArquivoExcel(Andamento* ObAndamento, const QString& Ds_pathArquivoExcel,
                                                      int16_t No_Despesa, int16_t& No_ItemDespesa)
{
    protegido("ImportarDespesasDeArquivoExcel", [&] {
        // The expenses go to the company of this object's record, so its code must be set
        // beforehand. No_ItemDespesa is passed on by reference, so the caller's own counter is the
        // one the import works with.
        ImportacaoDeDespesas(sistema(), ObVO().Cd_PessoaUsuaria(), ObAndamento)
            .importar(Ds_pathArquivoExcel, No_Despesa, No_ItemDespesa);
    });
}

void BOEmpresaUsuaria::PreparaEstoqueConsolidado(const QDateTime& Dt_Referencia, Andamento& ObAndamento,
                                                 bool Ic_ApagaEstoqueConsolidadoIgualZero)
{
    protegido("PreparaEstoqueConsolidado", [&] {
        // The preparation object lives for this one call, so nothing is carried from one run to
        // the next.
        PreparacaoEstoqueConsolidado(sistema(), dal(), ObAndamento)
            .preparar(Dt_Referencia, Ic_ApagaEstoqueConsolidadoIgualZero);
    });
}

void BOEmpresaUsuaria::PreparaEstoqueConsolidadoFechado(const QDateTime& Dt_Referencia, Andamento& ObAndamento)
{
    protegido("PreparaEstoqueConsolidadoFechado", [&] {
        PreparacaoEstoqueConsolidado(sistema(), dal(), ObAndamento).prepararFechado(Dt_Referencia);
    });
}

db::Recordset BOEmpresaUsuaria::rsEstoque(const QDateTime& Dt_Movimento)
{
    // From here on each forwarder gives its own name twice, as the member and as the label. The
    // compiler checks only the member, so a renamed method needs its label changed by hand.
    return encaminhar<&DALEmpresaUsuaria::rsEstoque>("rsEstoque", Dt_Movimento);
}

db::Recordset BOEmpresaUsuaria::rsEstoqueConsolidado(const QDateTime& Dt_Movimento, orderByEstoqueConsolidado Order)
{
    return encaminhar<&DALEmpresaUsuaria::rsEstoqueConsolidado>("rsEstoqueConsolidado", Dt_Movimento, Order);
}

bool BOEmpresaUsuaria::GerarArquivoExcelInventarioEstoque(Andamento& ObAndamento, QString& Ds_CaminhoArquivoExcel,
                                                          int32_t Cd_ProdutoInicial, int32_t Cd_ProdutoFinal,
                                                          int16_t Cd_GrupoProdutoInicial, int16_t Cd_GrupoProdutoFinal)
{
    return protegido("GerarArquivoExcelInventarioEstoque", [&] {
        // Taken once, so the preparation and the export work on the same day even when midnight
        // passes between them.
        const QDateTime hoje = Data::semHora(Relogio::atual().agora());
        // The false keeps the zero-stock rows, so they are still there when the export runs.
        PreparaEstoqueConsolidado(hoje, ObAndamento, false);
        // The preparation leaves its window on screen, so it is hidden before the export starts.
        ObAndamento.Hide();
        // The fields are filled by position, so swapping a first and a last bound would still
        // compile and select the wrong range. The default bounds, 0 to 2147483647 for products and
        // 0 to 32767 for groups, leave out no code from 0 up.
        const ExportacaoInventarioEstoque::Selecao selecao{Cd_ProdutoInicial, Cd_ProdutoFinal, Cd_GrupoProdutoInicial,
                                                           Cd_GrupoProdutoFinal};
        // The caller's path is replaced only after the export returns; if it throws, the variable
        // keeps its earlier value.
        Ds_CaminhoArquivoExcel = ExportacaoInventarioEstoque(sistema(), dal(), ObAndamento).exportar(hoje, selecao);
        return false;
    });
}

bool BOEmpresaUsuaria::importarArquivoExcelInventarioEstoque(Andamento& ObAndamento, const QString& Ds_pathArquivoExcel)
{
    return protegido("importarArquivoExcelInventarioEstoque", [&] {
        // Neither this object's data access nor its company code is passed on: the import works
        // from the system object alone.
        ImportacaoInventarioEstoque(sistema(), ObAndamento).importar(Ds_pathArquivoExcel);
        return false;
    });
}

bool BOEmpresaUsuaria::GerarTransferenciaEmbalagemTodosProdutos(Andamento& ObAndamento, QDateTime& Dt_Transferencia)
{
    return protegido("GerarTransferenciaEmbalagemTodosProdutos", [&] {
        // The date goes on by reference, so a caller that passed the zero date finds the run's
        // moment in its variable afterwards. Unlike in the workbook jobs, the result is the
        // helper's own answer.
        return TransferenciaAutomaticaDeEmbalagem(*this).transferirTodos(dal(), ObAndamento, Dt_Transferencia);
    });
}

bool BOEmpresaUsuaria::TransferenciaAutomaticaEmbalagem(BOProduto& ObBOProduto, double Qt_UnidadeVenda,
                                                        QDateTime Dt_Transferencia)
{
    return protegido("TransferenciaAutomaticaEmbalagem", [&] {
        // Here the date is a copy: a zero date is replaced for this transfer only, and the
        // caller's variable stays zero.
        return TransferenciaAutomaticaDeEmbalagem(*this).transferir(ObBOProduto, Qt_UnidadeVenda, Dt_Transferencia);
    });
}

bool BOEmpresaUsuaria::AtualizarPrecoCondicaoEspecial()
{
    return encaminhar<&DALEmpresaUsuaria::AtualizarPrecoCondicaoEspecial>("AtualizarPrecoCondicaoEspecial");
}

bool BOEmpresaUsuaria::CnpjOuCpfCadastradoComoEmpresaUsuaria()
{
    return encaminhar<&DALEmpresaUsuaria::CnpjOuCpfCadastradoComoEmpresaUsuaria>(
        "CnpjOuCpfCadastradoComoEmpresaUsuaria");
}

bool BOEmpresaUsuaria::CnpjOuCpfCadastradoComoPessoa()
{
    return encaminhar<&DALEmpresaUsuaria::CnpjOuCpfCadastradoComoPessoa>("CnpjOuCpfCadastradoComoPessoa");
}

db::Recordset BOEmpresaUsuaria::rsTipoRecebimento()
{
    return encaminhar<&DALEmpresaUsuaria::rsTipoRecebimento>("rsTipoRecebimento");
}

db::Recordset BOEmpresaUsuaria::rsBombas()
{
    return encaminhar<&DALEmpresaUsuaria::rsBombas>("rsBombas");
}

db::Recordset BOEmpresaUsuaria::rsTransferenciaEntrada()
{
    return encaminhar<&DALEmpresaUsuaria::rsTransferenciaEntrada>("rsTransferenciaEntrada");
}

db::Recordset BOEmpresaUsuaria::rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo(const QDateTime& Dt_Inicial,
                                                                                 const QDateTime& Dt_Final)
{
    // Both bounds have the same type, so passing them in the wrong order would compile. They go on
    // with their times untouched; nothing here widens the last one to the end of its day.
    return encaminhar<&DALEmpresaUsuaria::rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo>(
        "rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo", Dt_Inicial, Dt_Final);
}

db::Recordset BOEmpresaUsuaria::rsPagamentoDeContasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return encaminhar<&DALEmpresaUsuaria::rsPagamentoDeContasNoPeriodo>("rsPagamentoDeContasNoPeriodo", Dt_Inicial,
                                                                        Dt_Final);
}

db::Recordset BOEmpresaUsuaria::rsContaAPagarEmAbertoVencimentoMenorIgualA(const QDateTime& Dt_Vencimento)
{
    return encaminhar<&DALEmpresaUsuaria::rsContaAPagarEmAbertoVencimentoMenorIgualA>(
        "rsContaAPagarEmAbertoVencimentoMenorIgualA", Dt_Vencimento);
}

db::Recordset BOEmpresaUsuaria::rsRecebimentosDasVendas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return encaminhar<&DALEmpresaUsuaria::rsRecebimentosDasVendas>("rsRecebimentosDasVendas", Dt_Inicial, Dt_Final);
}

void BOEmpresaUsuaria::GerarResumoContaAReceber(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    encaminhar<&DALEmpresaUsuaria::GerarResumoContaAReceber>("GerarResumoContaAReceber", Dt_Inicial, Dt_Final);
}

db::Recordset BOEmpresaUsuaria::rsEtiquetaProdutos(const QString& Produtos)
{
    // The product list is handed on as one string, neither split nor checked here.
    return encaminhar<&DALEmpresaUsuaria::rsEtiquetaProdutos>("rsEtiquetaProdutos", Produtos);
}

bool BOEmpresaUsuaria::ExisteControleResponsabilidadePorTrocaTurno()
{
    return encaminhar<&DALEmpresaUsuaria::ExisteControleResponsabilidadePorTrocaTurno>(
        "ExisteControleResponsabilidadePorTrocaTurno");
}

bool BOEmpresaUsuaria::ExisteControleResponsabilidadePorDesbloqueioDeBico()
{
    return encaminhar<&DALEmpresaUsuaria::ExisteControleResponsabilidadePorDesbloqueioDeBico>(
        "ExisteControleResponsabilidadePorDesbloqueioDeBico");
}

db::Recordset BOEmpresaUsuaria::rsCuponsDeContaAReceber(int32_t Cd_ContaAReceber)
{
    // The code is not checked before the query, not even for 0; regras looks only at the company's
    // code.
    return encaminhar<&DALEmpresaUsuaria::rsCuponsDeContaAReceber>("rsCuponsDeContaAReceber", Cd_ContaAReceber);
}

QDateTime BOEmpresaUsuaria::ObterDataUltimoLmc()
{
    return encaminhar<&DALEmpresaUsuaria::ObterDataUltimoLmc>("ObterDataUltimoLmc");
}

QDateTime BOEmpresaUsuaria::ObterDataPrimeiroMovimento()
{
    return encaminhar<&DALEmpresaUsuaria::ObterDataPrimeiroMovimento>("ObterDataPrimeiroMovimento");
}

db::Recordset BOEmpresaUsuaria::rsConciliacaoEstoqueSisTubulacao(const QDateTime& Dt_Conciliacao)
{
    return encaminhar<&DALEmpresaUsuaria::rsConciliacaoEstoqueSisTubulacao>("rsConciliacaoEstoqueSisTubulacao",
                                                                            Dt_Conciliacao);
}

db::Recordset BOEmpresaUsuaria::rsEncerranteInicialFinalEVenda(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return encaminhar<&DALEmpresaUsuaria::rsEncerranteInicialFinalEVenda>("rsEncerranteInicialFinalEVenda", Dt_Inicial,
                                                                          Dt_Final);
}

db::Recordset BOEmpresaUsuaria::rsECFsCadastrados()
{
    // With no argument to narrow it, the choice of rows rests wholly with the data access.
    return encaminhar<&DALEmpresaUsuaria::rsECFsCadastrados>("rsECFsCadastrados");
}
