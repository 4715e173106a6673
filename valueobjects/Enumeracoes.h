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

enum No_PortaSerialEnum : int32_t {
    PortaSerialPadrao = 0,  // "default" in the original, a C++ keyword here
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
