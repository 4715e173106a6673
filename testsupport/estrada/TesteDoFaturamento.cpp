/*
 * Takes a credit sale from registration to billing by driving the programs as a user would, then
 * reads the database to confirm the outcome. The steps build on each other: the base rows come
 * first, then the payment term and the customer who uses it, then coupons sold to him, then a
 * billing wizard and its report or printing. Screens belong to other processes, so a step polls
 * for a name, a focus or an enabled button before the next key goes out. Void steps stop at their
 * first fatal failure, while those that return a value look at HasFatalFailure and hand back 0 or
 * an empty text. What is shared between steps is the database, the print queue and the list of
 * printed documents.
 */
#include "TesteDoFaturamento.h"

#include "CaixaCBC04EmProcesso.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "TrabalhosDaFila.h"

#include <algorithm>

namespace teste {

namespace {

const QString TelaDaCondicao = QStringLiteral("ConPag");
const QString TelaDoCliente = QStringLiteral("Cliente");
// Picked by its text in the sale type list, so it has to match the entry on the screen letter by
// letter.
const QString CreditoPorPlaca = QStringLiteral("A CREDITO C/PLACA");

// A column the books compare, empty read as none: the differences name it, never fail on it.
double valor(const Variant& v)
{
    return v.ehNull() ? 0.0 : v.paraDouble();
}

// Complements valor in the difference lines: a null counts as 0 when compared but prints as
// "nada", so a reader can tell a missing value from a stored zero.
QString textoDe(const Variant& v)
{
    return v.ehNull() ? QStringLiteral("nada") : v.paraString();
}

}  // namespace

const QString TesteDoFaturamento::Placa = QStringLiteral("ABC1234");
// Must stay equal to placaGravada(Placa): the first three characters, a hyphen, then the rest, so
// "ABC1234" gives "ABC-1234".
const QString TesteDoFaturamento::PlacaGravada = QStringLiteral("ABC-1234");
const QString TesteDoFaturamento::NomeDoCliente = QStringLiteral("MARIA CREDITO");
const QString TesteDoFaturamento::TelaSeletiva = QStringLiteral("FaturamentoSeletivo");
const QString TesteDoFaturamento::TelaAutomatica = QStringLiteral("FaturamentoAutomatico");

TesteDoFaturamento::TesteDoFaturamento(const QString& executavelZAV, const QString& ecfsim,
                                       const QString& executavelVarnelo)
    : TesteDaRetaguarda(executavelZAV, ecfsim, executavelVarnelo)
{
}

void TesteDoFaturamento::prepararCredito()
{
    // Order matters in this list: the city precedes the district and street that refer to it, and
    // the street type precedes the street. Codes 8 and 6 and the name CAMPINAS are typed again in
    // digitarClienteACredito, so a change here has to be made there too.
    for (const QString& sql : {
             // A second city of the demonstration's state.
             QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (20, %1, 'CAMPINAS')")
                 .arg(EstacaoDemo::Estado),
             QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (6, 20, 'CAMBUI')"),
             // The printed address names the street by its type's abbreviation.
             QStringLiteral("INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, "
                            "Ds_AbreviadoTipoLogradouro) VALUES (8, 'AVENIDA', 'AV')"),
             QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                            "Cd_TituloEPatente) VALUES (8, 20, 8, 'NORTE SUL', 0)"),
             QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda12 = 1, Fl_ImpNfFechamento = 1 WHERE "
                            "Cd_PessoaUsuaria = %1")
                 .arg(EstacaoDemo::Empresa),
         })
        estacao.executar(sql);
}

// Returns 0 when any key step failed, which cadastrarClienteNoDia reads as no term. The key steps
// run without a check between them, and the single check after the inclusion covers them all.
int32_t TesteDoFaturamento::cadastrarCondicaoDePagamento(int dias)
{
    abrirCadastro(retaguarda, QStringLiteral("mnuCadastroCondicaoPagamento"), TelaDaCondicao);
    incluirNaTela(TelaDaCondicao, QStringLiteral("No_TipoFaturamento"));
    escolherEm(retaguarda, {}, QStringLiteral("No_TipoFaturamento"), QStringLiteral("PRAZO FIXO"));
    digitarEm(retaguarda, {}, QStringLiteral("Qt_DiasPrazo"), QString::number(dias));
    concluirInclusao();
    if (HasFatalFailure())
        return 0;
    // The new code is not read from the screen: the highest code of the company is taken as the
    // one just included. Nothing else may include a term for this company in between.
    return static_cast<int32_t>(estacao
                                    .ler(QStringLiteral("SELECT MAX(Cd_ConPag) FROM ConPag WHERE Cd_PessoaUsuaria = %1")
                                             .arg(EstacaoDemo::Empresa))
                                    .paraLong());
}

int32_t TesteDoFaturamento::cadastrarClienteACredito(const QString& limite, int32_t condicao, const QString& nome,
                                                     const QString& cpf)
{
    digitarClienteACredito(limite, condicao, nome, cpf);
    // Checked before concluding, so that a half-typed customer is not submitted.
    if (HasFatalFailure())
        return 0;
    concluirInclusao();
    if (HasFatalFailure())
        return 0;
    // The customer is looked up by name within the company, so a scenario with several customers
    // has to give each a different name.
    return static_cast<int32_t>(
        estacao
            .ler(QStringLiteral("SELECT C.Cd_Cliente FROM Cliente C INNER JOIN Pessoa P ON P.Cd_Pessoa = C.Cd_Cliente "
                                "WHERE C.Cd_PessoaUsuaria = %1 AND P.Nm_Pessoa = '%2'")
                     .arg(EstacaoDemo::Empresa)
                     .arg(nome))
            .paraLong());
}

void TesteDoFaturamento::digitarClienteACredito(const QString& limite, int32_t condicao, const QString& nome,
                                                const QString& cpf)
{
    abrirCadastro(retaguarda, QStringLiteral("mnuCadCliente"), TelaDoCliente);
    incluirNaTela(TelaDoCliente, QStringLiteral("No_TipoPessoa"));
    // One row per field, typed from top to bottom, so the order of rows is the order of work on
    // the screen. A row with a key text in its first column passes it along with the field, and
    // the rows after it pass an empty one. The last column tells whether the text is chosen from a
    // list or typed. City, street 8 and district 6 come from prepararCredito, which must have run
    // before.
    const struct {
        const char* pagina;
        const char* campo;
        QString texto;
        bool lista;
    } campos[] = {
        {"", "No_TipoPessoa", QStringLiteral("FÍSICA"), true},
        // The name is before the type in the tab order.
        {"Shift+Tab", "Nm_Pessoa", nome, false},
        {"", "Cd_CgcCpf", cpf, false},
        {"", "Cd_Uf", QStringLiteral("SAO PAULO"), true},
        {"", "Cd_Cidade", QStringLiteral("CAMPINAS"), true},
        {"", "Cd_Logradouro", QStringLiteral("8"), false},
        {"", "No_Imovel", QStringLiteral("100"), false},
        {"", "Cd_Bairro", QStringLiteral("6"), false},
        {"", "Cd_Ep", QStringLiteral("13010000"), false},
        {"Alt+D", "No_SituacaoCredito", QStringLiteral("LIBERADO"), true},
        {"", "Fl_CupomAssinado", QStringLiteral("SIM"), true},
        {"", "Vl_Limite", limite, false},
        {"Alt+Z", "Cd_Pag", QString::number(condicao), false},
        {"", "Cd_CarCob", QStringLiteral("CARTEIRA"), true},
        {"", "No_TipoEnvioNF", QStringLiteral("NA FATURA"), true},
        {"", "No_RestricaoDeVenda", QStringLiteral("TODOS ITENS, DESDE QUE NÃO CONSTE PROIBIÇÃO DE VENDA"), true},
    };
    for (const auto& c : campos) {
        // Adds the field's name to any failure reported inside the helpers, which would otherwise
        // not show which row of the table was being filled.
        SCOPED_TRACE(c.campo);
        const QString pagina = QLatin1String(c.pagina);
        if (c.lista)
            escolherEm(retaguarda, pagina, QLatin1String(c.campo), c.texto);
        else
            digitarEm(retaguarda, pagina, QLatin1String(c.campo), c.texto);
        // A fatal failure inside a helper ends only that helper, so the loop has to stop itself;
        // otherwise the remaining rows would be typed into a screen in an unknown state.
        if (HasFatalFailure())
            return;
    }
}

// ASSERT macros cannot be used in a function that returns a value, so each step is guarded by
// HasFatalFailure instead: after the first failure the rest are skipped and 0 is returned. In that
// case condicao may keep whatever the caller put in it, as it is written only when the term's step
// is reached.
int32_t TesteDoFaturamento::cadastrarClienteNoDia(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax,
                                                  const QString& limite, int32_t& condicao)
{
    prepararCredito();
    if (!HasFatalFailure())
        abrirODia(caixa, hidrax);
    if (!HasFatalFailure())
        iniciarVarnelo();
    if (!HasFatalFailure())
        entrarNaRetaguarda();
    if (!HasFatalFailure())
        condicao = cadastrarCondicaoDePagamento(30);
    if (HasFatalFailure() || condicao == 0)
        return 0;
    // Name and CPF are left at their defaults, so the customer is NomeDoCliente, the name
    // pedirCuponsDoCliente later waits for.
    return cadastrarClienteACredito(limite, condicao);
}

void TesteDoFaturamento::abrirCupomACredito(int32_t cliente, const QString& placa, const QString& nome)
{
    ASSERT_EQ(canal.selecionar(QStringLiteral("CupomFiscal/Tp_Venda"), CreditoPorPlaca).toStdString(), "");
    // The sale screen's list of items keeps Tab: the cashier clicks into
    // the plate, then the customer's step button.
    ASSERT_NO_FATAL_FAILURE(clicarNoCampo(QStringLiteral("Cd_Veiculo"), QStringLiteral("Cd_Veiculo")));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, placa));
    ASSERT_NO_FATAL_FAILURE(clicarNoCampo(QStringLiteral("cmdIdentificarCliente"), QStringLiteral("Cd_Cliente")));
    // The field is emptied first, so that the code typed next does not join digits already there.
    ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QString::number(cliente)));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Tab")));
    // The name showing up proves that the code was accepted and the customer loaded. It must equal
    // nome exactly, so a customer registered under another name needs that name passed in.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(QStringLiteral("CupomFiscal/Nm_Pessoa")).texto == nome; }, Prazo))
        << canal.ler(QStringLiteral("CupomFiscal/Nm_Pessoa")).texto.toStdString() << texto(dialogosSemResposta());
    // Asked before the box is answered, because that answer is what registers the plate. The
    // lookup uses the stored form, so "ABC1234" is searched as "ABC-1234"; with the typed form the
    // count would be 0 on each sale and an answer would be given for a question that does not
    // come.
    const bool placaNova =
        estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Veiculo WHERE Cd_Veiculo = '%1'").arg(placaGravada(placa)))
            .paraLong()
        == 0;
    if (placaNova) {
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    }
    ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdVenderItens")));
    // The click returns before the coupon exists, so the step ends when the open coupon is
    // recorded, and items can be sold on it from then on.
    ASSERT_TRUE(esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias() << texto(dialogosSemResposta());
}

void TesteDoFaturamento::concluirCupomACredito()
{
    ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdTerminarCupom")));
    ASSERT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
}

void TesteDoFaturamento::venderACredito(CaixaCBC04EmProcesso& caixa, const QString& bico, int bomba,
                                        int32_t cliente, int centilitros, const QString& total, const QString& placa,
                                        const QString& nome)
{
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, bico, centilitros));
    ASSERT_NO_FATAL_FAILURE(abrirCupomACredito(cliente, placa, nome));
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(bomba, 1, total));
    // Needs no wrapper, being the last step: its failure is still visible to the caller through
    // HasFatalFailure.
    concluirCupomACredito();
}

// Uses EXPECT rather than ASSERT because it returns a text. If no box appears, the failure is
// recorded, the remaining checks still run and the returned text is empty.
QString TesteDoFaturamento::recusarPeloLimite(int bomba, const QString& total, size_t itens)
{
    // The refusal comes before the dispensing's own questions: the box is
    // answered when it shows.
    escolherAbastecimento(bomba, total);
    if (HasFatalFailure())
        return {};
    clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdConcluir(3)"));
    QString recusa;
    EXPECT_TRUE(esperarAte([&] {
        const QStringList abertas = dialogosSemResposta();
        // Keeps what follows the first ": " of the first open dialog, later separators included:
        // "A: B: C" gives "B: C". With no dialog open, value(0) yields an empty text instead of
        // reading past the list.
        recusa = abertas.value(0).section(QStringLiteral(": "), 1);
        return !abertas.isEmpty();
    }, Prazo)) << logDeErros();
    clicarQuandoHabilitado(QStringLiteral("CaixaMensagem/OK"));
    // Compares with the item count from before the attempt, so a refused item that had still
    // reached the coupon would show up here.
    EXPECT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(itens); }, Prazo)) << divergencias();
    // Expects exactly one pending dispensing on the whole pump, whichever of its nozzles it came
    // from. The caller must therefore leave no other one pending there.
    EXPECT_EQ(estacao
                  .ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento A INNER JOIN Bomba B ON "
                                      "B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE B.Cd_Bomba = %1 AND "
                                      "A.Ic_Baixado = 0")
                           .arg(bomba))
                  .paraLong(),
              1)
        << "the refused dispensing still pending";
    return recusa;
}

void TesteDoFaturamento::abrirFaturamentoSeletivo(ClienteDoCanal& canal)
{
    abrirCadastro(canal, QStringLiteral("mnuMovFaturamentoSeletivo"), TelaSeletiva);
}

void TesteDoFaturamento::buscarCuponsDoCliente(ClienteDoCanal& canal, int32_t cliente)
{
    ASSERT_NO_FATAL_FAILURE(pedirCuponsDoCliente(canal, cliente));
    // Focus landing on the list is the sign that the search has answered. escolherCupons depends
    // on it, since its keys go to whatever holds the focus.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"Lista0"; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString() << texto(canal.dialogosSemResposta());
}

void TesteDoFaturamento::pedirCuponsDoCliente(ClienteDoCanal& canal, int32_t cliente)
{
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"Cd_Pessoa"; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QString::number(cliente)));
    // Waits for the fixed NomeDoCliente, so the code passed in has to belong to the customer
    // registered under that name.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(TelaSeletiva + QStringLiteral("/Nm_Pessoa")).texto == NomeDoCliente; },
                           Prazo));
    // Enter moves on as Tab does, to the search button, which Space presses.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
    // Space acts on the focused control, so the focus is confirmed on the search button before it
    // is sent.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"cmdBuscarDadosPersistidos"; }, Prazo));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
}

void TesteDoFaturamento::escolherCupons(ClienteDoCanal& canal, int32_t cliente)
{
    // The database, not the screen, says how many lines to choose, and at least one is required.
    // For three coupons the keys are Space, Ctrl+Down, Space, Ctrl+Down, Space, starting from the
    // first line.
    const qint64 cupons = cuponsPendentes(cliente);
    ASSERT_GT(cupons, 0);
    for (qint64 i = 0; i < cupons; ++i) {
        // Ctrl moves the focused line without changing what is chosen.
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Ctrl+Down")));
        }
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
    }
}

void TesteDoFaturamento::pedirFaturamento(ClienteDoCanal& canal)
{
    // The answer is given ahead of the access key, so it is in place when the question comes up.
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Alt+F")));
}

void TesteDoFaturamento::abrirFaturamentoAutomatico(ClienteDoCanal& canal)
{
    abrirCadastro(canal, QStringLiteral("mnuMovFaturamentoAutomatico"), TelaAutomatica);
}

void TesteDoFaturamento::buscarClientesAte(ClienteDoCanal& canal, const QDate& fechamento)
{
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"Dt_Faturamento"; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    // Written day first with leading zeros, so 5 March 2024 is typed as 05/03/2024. The field is
    // then read back and must show the same text before the focus moves on.
    const QString dia = fechamento.toString(QStringLiteral("dd/MM/yyyy"));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, dia));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).texto == dia; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).texto.toStdString();
    // Enter moves on to the search button, which Space presses.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"cmdBuscarDadosPersistidos"; }, Prazo));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"Lista0"; }, Prazo))
        << canal.ler(ClienteDoCanal::Foco).nome.toStdString() << texto(canal.dialogosSemResposta());
}

void TesteDoFaturamento::escolherPrimeiroCliente(ClienteDoCanal& canal, const QString& total)
{
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
    // Compared as displayed text, so the caller passes the total with the screen's own separators
    // and decimals.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(TelaAutomatica + QStringLiteral("/Vl_TotalSelecionado")).texto == total; },
                           Prazo))
        << canal.ler(TelaAutomatica + QStringLiteral("/Vl_TotalSelecionado")).texto.toStdString();
}

void TesteDoFaturamento::faturarSeletivamente(ClienteDoCanal& canal, int32_t cliente)
{
    ASSERT_NO_FATAL_FAILURE(abrirFaturamentoSeletivo(canal));
    ASSERT_NO_FATAL_FAILURE(buscarCuponsDoCliente(canal, cliente));
    ASSERT_NO_FATAL_FAILURE(escolherCupons(canal, cliente));
    ASSERT_NO_FATAL_FAILURE(pedirFaturamento(canal));
    // The next button being enabled marks the end of the run. The wait uses PrazoDoDia instead of
    // the Prazo given to single screen steps. The wizard stays on this page, from where the report
    // or the printing continues.
    ASSERT_TRUE(esperarAte([&] { return canal.ler(TelaSeletiva + QStringLiteral("/cmdProximo0")).habilitado; }, PrazoDoDia))
        << texto(canal.dialogosSemResposta()) << logDeErros();
}

// Continues on retaguarda's selective wizard, so it has to follow a faturarSeletivamente made on
// that same channel.
void TesteDoFaturamento::mostrarRelatorioDoFaturamento(const QString& pdf)
{
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(ClienteDoCanal::Foco).nome == u"cmdProximo0"; }, Prazo))
        << retaguarda.ler(ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Space")));
    ASSERT_TRUE(esperarAte([&] { return retaguarda.ler(TelaSeletiva + QStringLiteral("/cmdMostrarRelatorio")).visivel; },
                           Prazo));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Alt+S")));
    salvarRelatorioEmPdf(pdf);
}

// Waits for the end of the run itself, so it may be called right after pedirFaturamento in either
// wizard, with janela naming the window. The pages are told apart by what they show or focus:
// cmdProximo0, cmdProximo1, Lista2 for slips and Lista3 for invoices.
void TesteDoFaturamento::imprimirBoletasENotas(ClienteDoCanal& canal, const QString& janela, qint64 contas, qint64 notas)
{
    const auto focado = [&](const char16_t* nome) {
        return esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == nome; }, Prazo);
    };
    ASSERT_TRUE(esperarAte([&] { return canal.ler(janela + QStringLiteral("/cmdProximo0")).habilitado; }, PrazoDoDia))
        << texto(canal.dialogosSemResposta()) << logDeErros();
    ASSERT_TRUE(focado(u"cmdProximo0")) << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
    ASSERT_TRUE(esperarAte([&] { return canal.ler(janela + QStringLiteral("/cmdProximo1")).visivel; }, Prazo));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Alt+X")));
    ASSERT_TRUE(focado(u"Lista2")) << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    // Assumes the focus on the first line and one line per receivable. The invoice page further
    // down has no such loop, since its lines need no choosing.
    for (qint64 i = 0; i < contas; ++i) {
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Ctrl+Down")));
        }
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
    }
    ASSERT_NO_FATAL_FAILURE(imprimirNaPagina(canal, janela, QStringLiteral("Alt+T"), QStringLiteral("cmdEmitirBoleta"),
                                             contas, DocumentoImpresso::Tipo::Boleta));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Alt+X")));
    ASSERT_TRUE(focado(u"Lista3")) << canal.ler(ClienteDoCanal::Foco).nome.toStdString();
    ASSERT_NO_FATAL_FAILURE(imprimirNaPagina(canal, janela, QStringLiteral("Alt+P"),
                                             QStringLiteral("cmdImprimirNotaFiscal"), notas,
                                             DocumentoImpresso::Tipo::Nota));
}

void TesteDoFaturamento::imprimirNaPagina(ClienteDoCanal& canal, const QString& janela, const QString& tecla,
                                          const QString& botao, qint64 trabalhos, DocumentoImpresso::Tipo tipo)
{
    // The queue is listed before the key is sent; a later listing could already hold new jobs and
    // they would be missed.
    const QStringList antes = trabalhosDaFila(estacao.pastaDaFila());
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, tecla));
    QStringList depois;
    // The button is off while it prints.
    ASSERT_TRUE(esperarAte([&] {
        depois = trabalhosDaFila(estacao.pastaDaFila());
        // Both conditions are needed: the button may still be enabled just after the key, before
        // printing starts, and the jobs may be there while it is still printing. With 4 jobs
        // before and 2 asked, it waits for at least 6.
        return depois.size() >= antes.size() + trabalhos && canal.ler(janela + u'/' + botao).habilitado;
    }, PrazoDoDia)) << depois.size() - antes.size() << " de " << trabalhos << " trabalhos; "
                    << texto(canal.dialogosSemResposta()) << logDeErros();
    // Takes what lies beyond the old count, from index 4 in a queue that held 4. This relies on
    // new jobs being listed after the old ones and on none being removed meanwhile.
    for (const QString& pdf : depois.mid(antes.size()))
        impressos.append({tipo, pdf});
}

qint64 TesteDoFaturamento::contarDoCliente(const QString& deOnde, int32_t cliente)
{
    // The arguments fill deOnde alone, lowest marker first, so the company goes into %1 and the
    // customer into %2. A condition passed here has to number them that way.
    return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ") + deOnde.arg(EstacaoDemo::Empresa).arg(cliente)).paraLong();
}

qint64 TesteDoFaturamento::contasDoCliente(int32_t cliente)
{
    return contarDoCliente(QStringLiteral("ContaAReceber WHERE Cd_PessoaUsuaria = %1 AND Cd_Pessoa = %2"), cliente);
}

qint64 TesteDoFaturamento::cuponsPendentes(int32_t cliente)
{
    // A coupon is pending while no receivable is linked to it, with null and 0 both meaning none.
    // The sale type is not looked at, so any unlinked coupon of the customer is counted.
    return contarDoCliente(QStringLiteral("CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2 AND "
                                          "(Cd_ContaAReceber IS NULL OR Cd_ContaAReceber = 0)"),
                           cliente);
}

qint64 TesteDoFaturamento::notasDoCliente(int32_t cliente)
{
    return contarDoCliente(QStringLiteral("NotaSaida WHERE Cd_PessoaUsuaria = %1 AND Cd_Pessoa = %2"), cliente);
}

// Gathers differences instead of stopping at the first, so one run shows them all, and an empty
// list means the books agree. A customer with no coupons, receivables or invoices also gives an
// empty list; contasDoCliente and notasDoCliente tell the two cases apart.
QStringList TesteDoFaturamento::divergenciasDoFaturamento(int32_t cliente)
{
    QStringList d;
    const QString empresa = QString::number(EstacaoDemo::Empresa);
    const auto linhas = [&](const QString& sql) { return estacao.linhas(sql.arg(empresa).arg(cliente)); };
    for (const QList<Variant>& conta :
         linhas(QStringLiteral("SELECT R.Cd_ContaAReceber, R.Vl_Debito, (SELECT SUM(C.Vl_TotalLiquido) FROM CupomFiscal C "
                               "WHERE C.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria AND C.Cd_ContaAReceber = "
                               "R.Cd_ContaAReceber) FROM ContaAReceber R WHERE R.Cd_PessoaUsuaria = %1 AND "
                               "R.Cd_Pessoa = %2 ORDER BY R.Cd_ContaAReceber"))) {
        // The sum is null when no coupon points to the receivable and then counts as 0, so a debit
        // of 50 without coupons is reported with "nada" as its coupons. The comparison is exact,
        // with no tolerance.
        if (valor(conta.at(1)) != valor(conta.at(2)))
            d << QStringLiteral("conta %1: débito %2, cupons %3")
                     .arg(textoDe(conta.at(0)), textoDe(conta.at(1)), textoDe(conta.at(2)));
    }
    // The billing invoice is the receivable's: found through it, as the coupons are.
    for (const QList<Variant>& cupom :
         linhas(QStringLiteral("SELECT C.No_CupomFiscal, C.Cd_ContaAReceber, (SELECT COUNT(*) FROM NotaSaida N WHERE "
                               "N.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND N.Cd_ContaAReceber = C.Cd_ContaAReceber) "
                               "FROM CupomFiscal C WHERE C.Cd_PessoaUsuaria = %1 AND C.Cd_Cliente = %2 "
                               "ORDER BY C.No_CupomFiscal"))) {
        // A coupon passes with a receivable that has exactly one invoice. Without a receivable the
        // first test reports it; with receivable 12 and two invoices the second does.
        if (valor(cupom.at(1)) == 0 || valor(cupom.at(2)) != 1)
            d << QStringLiteral("cupom %1: conta %2, notas da conta %3")
                     .arg(textoDe(cupom.at(0)), textoDe(cupom.at(1)), textoDe(cupom.at(2)));
    }
    // The invoice's items against the coupons' items: litres and value per product.
    const QString itensDosCupons =
        QStringLiteral("SELECT I.Cd_Produto, SUM(I.Qt_Unidade), SUM(I.Qt_Unidade * I.Vl_UnitVenda) FROM ItemCupomFiscal I INNER JOIN "
                       "CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                       "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao WHERE "
                       "C.Cd_PessoaUsuaria = %1 AND C.Cd_Cliente = %2 AND I.Ic_Excluido = 0 GROUP BY I.Cd_Produto "
                       "ORDER BY I.Cd_Produto");
    // Same columns, grouping and order as the coupons' query, because the two results are compared
    // as joined text. Changing one without the other would report differences that do not exist.
    const QString itensDasNotas =
        QStringLiteral("SELECT I.Cd_Produto, SUM(I.Qt_Unidade), SUM(I.Qt_Unidade * I.Vl_UnitVenda) FROM ItemNotaSaida I INNER JOIN "
                       "NotaSaida N ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF AND "
                       "N.No_Nota = I.No_Nota WHERE N.Cd_PessoaUsuaria = %1 AND N.Cd_Pessoa = %2 GROUP BY I.Cd_Produto "
                       "ORDER BY I.Cd_Produto");
    // Turns each product into a text such as "1: 50.000 l, 149.50" for 50 litres at 2.99. Fixed
    // decimals, three for quantity and two for value, keep tiny floating point residues from
    // counting as differences, and a product found on one side only makes the texts differ.
    const auto somas = [&](const QString& sql) {
        QStringList s;
        for (const QList<Variant>& l : linhas(sql))
            s << QStringLiteral("%1: %2 l, %3")
                     .arg(textoDe(l.at(0)), QString::number(valor(l.at(1)), 'f', 3),
                          QString::number(valor(l.at(2)), 'f', 2));
        return s.join(QStringLiteral("; "));
    };
    const QString dosCupons = somas(itensDosCupons);
    const QString dasNotas = somas(itensDasNotas);
    if (dosCupons != dasNotas)
        d << QStringLiteral("itens dos cupons %1, das notas %2").arg(dosCupons, dasNotas);
    // The customer's debt: nothing left to bill, his open receivables' balance their debit.
    for (const QList<Variant>& resto :
         linhas(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2 "
                               "AND Fl_Fechada = 'N' AND Tp_Venda BETWEEN 10 AND 19")))
        d << QStringLiteral("cupom %1 ainda a faturar").arg(textoDe(resto.at(0)));
    // The query selects the offending rows itself, so each one returned is a difference. A
    // receivable whose No_SituacaoPagamento is not 1 is reported even when balance and debit are
    // equal, so a line showing two equal amounts points to that column.
    for (const QList<Variant>& saldo :
         linhas(QStringLiteral("SELECT Cd_ContaAReceber, Vl_Saldo, Vl_Debito FROM ContaAReceber WHERE "
                               "Cd_PessoaUsuaria = %1 AND Cd_Pessoa = %2 AND (Vl_Saldo <> Vl_Debito OR "
                               "No_SituacaoPagamento <> 1)")))
        d << QStringLiteral("conta %1: saldo %2 de um débito de %3")
                 .arg(textoDe(saldo.at(0)), textoDe(saldo.at(1)), textoDe(saldo.at(2)));
    return d;
}

}  // namespace teste
