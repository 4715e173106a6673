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
