#pragma once

#include <cstdint>

// Enumerations of the value-object library shared by every layer.

enum CdBancoDadosEnum : int32_t {
    BancoDadosAcess1997 = 11,      // here: the embedded SQLite file
    BancoDadosSqlServer2000 = 21,  // here: the PostgreSQL server
};

enum NmDllDALEnum : int32_t {
    DALvexoAdoSqlAnsiEnum = 1,
};

enum NmModeloECFEnum : int32_t {
    ModeloECFNenhum = 0,
    ModeloECFBematechMP20FI = 1,
    ModeloECFBematechMP20FI2 = 2,
    ModeloECFBematechMp25Fi = 3,
    ModeloECFBematechMP2000FITH = 4,
    ModeloECFDarumaFS345 = 5,
    ModeloItautecECFIF3EII = 6,
    ModeloECFBematechMP3000FITH = 7,
};

enum Tp_ConsultaCredClienteEnum : int32_t {
    NenhumaConsultaDeCheque = 0,
    CheckCheck = 1,
    DataChequeDtcExe = 2,
    DataChequeDiretoMdb = 3,
    DataChequeDtcDll = 4,
    CheckExpressTCP = 5,
    CheckCkeckTCP = 6,
};

enum Tp_BytesimNao : int32_t {
    Nao = 0,
    sim = 1,
};

// The layouts of the credit-coupon export of a receivable account.
enum TipoArquivoExportacaoEnum : int32_t {
    TipoArquivoExportacaoLayout1_CSV = 101,
    TipoArquivoExportacaoLayout2_CSV = 102,
    TipoArquivoExportacaoLayout1_TXT = 201,
};

// The edit type a business object validates its record for.
enum Tp_EdicaoEnum : int32_t {
    Tp_EdicaoOmitido = 0,
    Tp_EdicaoInclusao = 1,
    Tp_EdicaoAlteracao = 2,
    Tp_EdicaoConsulta = 3,
    Tp_EdicaoExclusao = 4,
};

// What a nozzle collection keys its nozzles by.
enum Tp_IndiceColecaoBombaEnum : int32_t {
    Tp_IndiceColecaoBombaCdBomba = 1,  // the decimal text of Cd_Bomba
    Tp_IndiceColecaoBombaDeLogica = 2, // the logical address as stored
};

enum No_PortaSerialEnum : int32_t {
    PortaSerialPadrao = 0,  // the default port; "default" is a C++ keyword
    Com1 = 1,
    Com2 = 2,
    Com3 = 3,
    Com4 = 4,
};

enum No_ParidadeEnum : int32_t {
    NenhumaParidade = 0,
    ParidadeImpar = 1,
    ParidadePar = 2,
};

enum No_ControleFluxoEnum : int32_t {
    Nenhuma = 0,
    XonXoff = 1,
    Rts = 2,
    XonXoffRts = 3,
};

enum Cd_InterfaceCMC7Enum : int32_t {
    Serial = 1,
    Teclado = 2,
};

enum TipoRegistroImpressaoTEFEnum : int32_t {
    Todos = 0,
    TipoRegistro029 = 1,
    TipoRegistro7xx = 2,
};

enum Fl_OpcaoSenhaEnum : int32_t {
    Fl_OpcaoProibida = 0,
    Fl_OpcaoPermitida = 1,
};

enum TipoTelaInicialDeVendas : int32_t {
    TipoTelaInicialIdentificarTipo = 1,
    TipoTelaInicialIdentificarCliente = 2,
    TipoTelaInicialIdentificarVendedor = 3,
    TipoTelaInicialVenderItem = 4,
};

enum TipoImpressaoBoletaEnum : int32_t {
    TipoImpressaoBoletaPreImpressa = 1,
    TipoImpressaoBoletaA4 = 2,
};

enum Tp_VendaEnum : int32_t {
    Tp_VendaACreditoCartao = 11,
    Tp_VendaACreditoPlaca = 12,
    Tp_VendaACreditoRequisicao = 13,
    Tp_VendaAcertadaSemEmissaoNF = 21,
    Tp_VendaAcertadaComEmissaoNF = 22,
};

// Registry records: persons, customers, cards, special prices and products.

enum Tp_PessoaEnum : int32_t {
    Tp_PessoaNaoDefinida = 0,
    Tp_PessoaFisica = 1,    // identified by a CPF
    Tp_PessoaJuridica = 2,  // identified by a CNPJ
};

enum Tp_CondicaoEnum : int32_t {
    Tp_CondicaoDescontoPercentual = 11,
    Tp_CondicaoDescontoValor = 12,
    Tp_CondicaoAcrescimoPercentual = 21,
    Tp_CondicaoAcrescimoValor = 22,
    Tp_CondicaoPrecoFixo = 30,
};

enum NoPessoaImpressaNoCupomEnum : int32_t {
    ImprimirNomeCliente = 1,
    ImprimirNomeCartao = 2,
};

enum Cd_SituacaoCreditoEnum : int32_t {
    SituacaoCreditoADefinir = 1,
    SituacaoCreditoLiberado = 2,
    SituacaoCreditoBloqueado = 3,
    SituacaoCreditoCancelado = 4,
    SituacaoCreditoInsolvente = 5,
};

enum DigitarCampoExtraEnum : int32_t {
    NaoDigitarCampoExtra = 0,
    SimDigitarCampoExtraNaoRestringir = 1,
    SimDigitarCampoExtraRestringir = 2,  // the value must be registered for the customer
};

enum Tp_ImpNfEnum : int32_t {
    Tp_ImpNfEnumNao = 1,
    Tp_ImpNfEnumNaVenda = 11,
    Tp_ImpNfEnumNaFatura = 12,
};

enum TipoRestricaoDeVenda : int32_t {
    NaoDefinido = 0,
    TodosDesdeQueNaoConsteProibicao = 1,
    SomenteItensComLiberacao = 2,
    AtravesDeEmpenho = 3,
};

enum TipoLayOutArqImpConvCartCliente : int32_t {
    TipoLayOutNENHUM = 0,
    TipoLayOutCALU = 1,
};

enum TipoProdutoServico : int32_t {
    TipoIndefino = 0,
    TipoProdutos = 1,
    TipoServicos = 2,
};

enum TipoCalculoValorTotal : int32_t {
    Arredondamento = 1,
    Truncamento = 2,
};

enum TipoProducao : int32_t {
    ProducaoPropria = 1,
    ProducaoTerceiro = 2,
};

// Finance and document records: cash shifts, receipts, invoices, stock card
// and payments.

enum Cd_SituacaoEnum : int32_t {
    Cd_SituacaoAberto = 1,
    Cd_SituacaoFechado = 2,
    Cd_SituacaoConferido = 3,
};

enum TipoLancamentoEnum : int32_t {
    TipoLancamentoCredito = 1,
    TipoLancamentoDebito = 2,
};

enum TipoPagamentoEnum : int32_t {
    PagamentoIndefinido = 0,
    PagamentoCredito = 1,
    PagamentoCheque = 2,
    PagamentoDinheiro = 3,
    PagamentoCartao = 4,
};

enum TipoVencimentoEnum : int32_t {
    VencimentoIndefinido = 0,
    VencimentoAVista = 1,
    VencimentoAPrazo = 2,
};

// 10 to 19 raise the stock, 20 to 29 lower it; 14 and 24 adjust the ledger
// to the fuel book.
enum No_TipoEstoqueEnum : int32_t {
    TipoEstoqueInvalido = 0,
    EntradaCompras = 10,
    Sobras = 11,
    EntradaDevVendas = 12,
    EntradaTransfEmbalagem = 13,
    AjusteEntradaKardexLmc = 14,
    SaidaVendas = 20,
    Perdas = 21,
    SaidaTransfEmbalagem = 23,
    AjusteSaidaKardexLmc = 24,
};

enum OperacaoEntrada : int32_t {
    OperacaoEntradaIndefinida = 0,
    OperacaoEntradaCompraParaComercializacao = 10,
    OperacaoEntradaBonificacaoDoacaoBrinde = 20,
    OperacaoEntradaMercadoriaParaDemonstracao = 32,
    OperacaoEntradaCompraParaConsumo = 40,
    OperacaoEntradaMaterialParaPromocaoVenda = 90,
};

enum OperacaoNotaSaida : int32_t {
    OperacaoIndefinida = 0,
    OperacaoVendaComercializacao = 10,
    OperacaoVendaImobilizado = 11,
    OperacaoDevolucaoCompras = 30,
    OperacaoDevolucaoComodato = 31,
    OperacaoDevolucaoMercParaDemo = 32,
    OperacaoBonificacaoDoacaoOuBrinde = 81,
    OperacaoOutrasSaidas = 90,
    OperacaoNotaCupom = 91,
    OperacaoRemessaConserto = 92,
    OperacaoReclamacaoGarantia = 93,
};

enum DestacadoIcmsST : int32_t {
    EmitidaAntesImplementacao = 0,
    NaoFoiDestacadoIcmsST = 1,
    FoiDestacadoIcmsST = 2,
};

enum TipoEmissaoNF : int32_t {
    Manuscrita = 1,
    Impressora = 2,
};

enum TipoControleNumeracaoNF : int32_t {
    InformadaPeloUsuario = 1,
    ControladaPeloSistema = 2,
};

// There is no member 2.
enum Tp_OperacaoEnum : int32_t {
    Tp_OperacaoChequeEmitente = 1,
    Tp_OperacaoChequeTerceiro = 3,
};

enum NoPagamentoDeEnum : int32_t {
    OmitidoPagamentoDe = 0,
    PagamentoDeConta = 1,
    PagamentoDeDespesa = 2,
};

enum NoPagamentoPorEnum : int32_t {
    OmitidoPagamentoPor = 0,
    PagamentoPorCcBancaria = 1,
    PagamentoPorCcPessoa = 2,
    PagamentoPorCaixa = 3,
};

// Fuel and pump records: deliveries, nozzles, pump automation and cheque
// consultation.

enum Tp_OrigemRegistroEnum : int32_t {
    Tp_OrigemRegistroAutomacao = 1,  // reported by the automation box
    Tp_OrigemRegistroGerado = 2,     // generated for a gap between two totaliser readings
    Tp_OrigemRegistroDigitado = 3,   // typed by hand
    Tp_OrigemRegistroPerdido = 4,    // a record the manager gave up, its figures unchecked
};

enum Fl_TipoPedidoFeitoAutomacaoEnum : int32_t {
    Fl_FoiPedidoOProximo = 1,
    Fl_FoiPedidoPorNumero = 2,
};

enum TpAlteracaoPreco : int32_t {
    AcrescimoPercentualEnum = 1,
    AcrescimoValorEnum = 2,
    DescontoPercentualEnum = 3,
    DescontoValorEnum = 4,
};

enum TipoControleResponsabilidade : int32_t {
    NaTrocaDeTurno = 1,
    ACadaAbastecimento = 2,
};

enum ModoEncontrarQuantidadeEnum : int32_t {
    DivisaoTotalPorPreco = 0,
    QuantidadeRecebidaAutomacao = 1,
};

enum CdModeloAutomacaoBombasEnum : int32_t {
    ModeloAutomacaoBombasNenhuma = 0,
    ModeloAutomacaoBombasCBC04 = 1,
    ModeloAutomacaoBombasIMS02 = 2,
};

enum TipoHardwareEnum : int32_t {
    HardwarePc = 1,
    HardwareTerminalWilbor = 2,  // a micro-terminal
};

enum ActionGMT : int32_t {
    Inoperante = -1,
    ActionMain = 0,
    ActionResponsabilidade = 1,
};

// 600 plus the product code the consultation service sends. Scoped: its
// CheckCheck would clash with the consultation kind of the settings.
enum class TipoConsultaCheque : int32_t {
    AntesCriacaoAtributoTipoConsultaCheque = 0,
    CheckCadastro = 605,
    CheckCheck = 655,
    CheckPlus = 656,
    CheckMaster = 657,
    CheckGold = 658,
    CheckMasterLite = 686,
    CheckGoldLite = 687,
};

// Fiscal printer records: coupon, summary map, printer, reduction Z.

// Tax kind of one of the printer's twenty tax slots.
enum Tp_TotalizadorECFEnum : int32_t {
    No_TotalizadorECFIcms = 0,
    No_TotalizadorECFIss = 1,  // a service slot
};

// Data-access queries of the sale documents.

// Which items of a coupon or outgoing invoice a query returns, by the
// product's kind.
enum TipoConsultaItensEnum : int32_t {
    TodosItens = 1,
    SomenteProdutos = 2,  // product kind 1
    SomenteServicos = 3,  // product kind 2
};

// How an outgoing invoice is deleted: the row and its items, or the row kept
// cancelled with its items deleted.
enum CdTipoExclusao : int32_t {
    CdTipoExclusaoFisica = 1,
    CdTipoExclusaoLogica = 2,
};

// The order of the consolidated-stock list; any other value gives none.
enum orderByEstoqueConsolidado : int32_t {
    orderByEstoqueConsolidadoNm_GrupoENm_Produto = 1,
    orderByEstoqueConsolidadoCd_Produto = 2,
};
