#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

#include <memory>

class VOEmpresaUsuaria;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// The settings of the installation and the workstation, in the order of the
// record's interface. Defaults that need the machine (paths, clock, version,
// developer data) are named in VOSistema.cpp. Settings default() leaves
// alone are K rows; Tp_ConsultaCredCliente(2) are held in one byte, so a
// value over 255 fails with overflow through the by-name let.
// No_SerieVolumeC is the drive serial number the CheckExpress service knows
// this station by; empty, the program folder's file system gives one.
// Cd_ZAV is the point of sale's own terminal code, 0 when it has none; with
// it, a terminal whose database is its own prepares that database at start.
#define VOSISTEMA_PROPRIEDADES(P, A, K, R, C, L) \
    K(QString, Ds_PathArquivos) \
    P(QString, Provider, padrao::provider()) \
    P(QString, ServidorBdPadrao, padrao::bancoEmbutido()) \
    K(QString, ServidorBd) \
    P(QString, Nm_BancoDeDados, padrao::nomeBanco()) \
    P(NmModeloECFEnum, Cd_ModeloECF, ModeloECFNenhum) \
    P(CdBancoDadosEnum, Cd_BD, BancoDadosAcess1997) \
    P(NmDllDALEnum, Nm_DllDAL, DALvexoAdoSqlAnsiEnum) \
    P(int32_t, LockType, 3) \
    P(int32_t, Cursor, 1) \
    K(No_PortaSerialEnum, No_PortaECF) \
    K(uint8_t, Tp_ConsultaCredCliente) \
    K(uint8_t, Tp_ConsultaCredCliente2) \
    K(int16_t, No_Maquina) \
    K(int16_t, No_Maquina2) \
    K(QString, Nm_PortaImpressoraNF) \
    K(QString, Nm_DriverImpressoraNF) \
    K(QString, Nm_ImpressoraNF) \
    K(QString, Nm_FonteImpressoraDoc) \
    K(QString, Nm_ArquivoFrameLateral) \
    K(int32_t, No_CorRealceFoco) \
    K(QString, Nm_ArquivoFrameSuperior) \
    K(int32_t, No_CorFrameSuperior) \
    K(int32_t, No_CorFundo) \
    K(QString, No_Serie) \
    K(uint8_t, No_Ecf) \
    P(Tp_BytesimNao, Ic_EnterAutomaticoVendaItem, Nao) \
    P(Tp_BytesimNao, Ic_PararNaQuantidade, Nao) \
    K(QString, Ds_Senha) \
    K(QString, Ds_Senha2) \
    K(QString, Ds_Login) \
    K(QString, Ds_Login2) \
    K(int16_t, No_PortaSocket) \
    K(int16_t, No_PortaSocket2) \
    K(QString, No_IP) \
    K(QString, No_IP2) \
    K(int16_t, Qt_TimeOut) \
    K(int16_t, Qt_TimeOut2) \
    K(uint8_t, No_ViasTEF) \
    P(Tp_BytesimNao, Ic_ImprimirCrLfFinalLinhaComprovanteTEF, sim) \
    K(uint8_t, No_ViasTecBan) \
    K(uint8_t, Ic_TemTEF) \
    K(uint8_t, Ic_TemTecBan) \
    K(No_PortaSerialEnum, No_PortaGMT) \
    K(QString, Nm_MetodoAbriuConexao) \
    K(QString, Nm_MetodoIniciouTransacao) \
    P(int32_t, Cd_PessoaUsuaria, 1) \
    P(int32_t, Cd_ZAV, 0) \
    K(uint8_t, Qt_MargemEsquerdaNF) \
    K(uint8_t, Qt_MargemTopoNF) \
    K(uint8_t, Qt_TamanhoFonteImpressoraNF) \
    K(QString, Nm_FonteImpressoraNF) \
    K(int16_t, Qt_LarguraPapelNF) \
    K(int16_t, Qt_AlturaPapelNF) \
    P(int16_t, Qt_LinhasECFAposStatusPoucoPapel, 0) \
    P(Tp_BytesimNao, Ic_GravarLogTEF, Nao) \
    P(Tp_BytesimNao, Ic_GravarLogTecBan, Nao) \
    K(QString, Nm_ArquivoFundoTelasFilhas) \
    K(QString, Nm_ArquivoFundoTelaPrincipal) \
    K(QString, Nm_PortaImpressoraBoleta) \
    K(QString, Nm_DriverImpressoraBoleta) \
    K(QString, Nm_ImpressoraBoleta) \
    K(uint8_t, Qt_MargemEsquerdaBoleta) \
    K(uint8_t, Qt_MargemTopoBoleta) \
    K(uint8_t, Qt_TamanhoFonteImpressoraBoleta) \
    K(QString, Nm_FonteImpressoraBoleta) \
    K(int16_t, Qt_LarguraPapelBoleta) \
    K(int16_t, Qt_AlturaPapelBoleta) \
    P(QString, Ds_PathBkpEspelho, vo::zero) \
    P(QString, Ds_PathBkpLocal, padrao::pastaBkp()) \
    P(int32_t, Qt_MinutosManterBkp, 60) \
    K(uint8_t, Ic_ItalicoFonteImpressoraDoc) \
    P(QString, Ds_FormatoData, QStringLiteral("yyyy-mm-dd")) \
    K(int32_t, Qt_VelocidadeCMC7) \
    K(No_PortaSerialEnum, No_PortaCMC7) \
    K(No_ParidadeEnum, No_ParidadeCMC7) \
    K(No_ControleFluxoEnum, No_ControleFluxoCMC7) \
    K(uint8_t, No_BitParadaCMC7) \
    K(uint8_t, No_BitDadosCMC7) \
    K(Cd_InterfaceCMC7Enum, Cd_InterfaceCMC7) \
    P(int16_t, Qt_MaximaRecebimentoPorSangria, 100) \
    K(uint8_t, No_TipoInterface) \
    A(bool, Ic_DentroDeTransacao, false) \
    P(bool, Ic_GravarLog, false) \
    K(bool, Ic_CompactarEspelhamentoBkp) \
    P(QDateTime, Dt_UltimoEspelhamentoBkp, padrao::ontem()) \
    P(QDateTime, Dt_UltimoBackupCompleto, padrao::ontem()) \
    P(QString, Nm_ArquivoIni, QStringLiteral("Vexo.ini")) \
    P(QString, Ds_FormaPagamentoTEF, QStringLiteral("CARTAO")) \
    P(QString, Ds_FormaPagamentoTecban, QStringLiteral("CARTAO")) \
    P(QString, No_SerieConsultaCheque2, vo::zero) \
    P(QString, No_SerieConsultaCheque1, vo::zero) \
    P(QString, Nm_ProvedorCheck2, vo::zero) \
    P(QString, Nm_ProvedorCheck1, vo::zero) \
    P(bool, Ic_SolicitarInsercaoDePapelImpressoraNF, false) \
    P(QString, Ds_SenhaDB, vo::zero) \
    P(QString, Nm_UsuarioBD, QStringLiteral("sa")) \
    P(QString, Ds_SenhaProtecaoInventario, QStringLiteral("pobtaz")) \
    P(QString, Ds_SenhaInicialUsuario, QStringLiteral("OLA AMIGO")) \
    P(bool, Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral, false) \
    P(TipoRegistroImpressaoTEFEnum, No_TipoRegistroImpressaoTEF, Todos) \
    P(QString, Nm_ImpressoraCheque, vo::zero) \
    P(QString, Nm_DriverImpressoraCheque, vo::zero) \
    P(QString, Nm_PortaImpressoraCheque, vo::zero) \
    P(QString, Nm_FonteImpressoraCheque, vo::zero) \
    P(uint8_t, Qt_TamanhoFonteImpressoraCheque, 0) \
    P(uint8_t, Qt_MargemTopoCheque, 0) \
    P(uint8_t, Qt_MargemEsquerdaCheque, 0) \
    P(int32_t, Cd_BancoPadraoEmissaoCheque, 0) \
    P(QString, Nm_Desenvolvedor, desenvolvedorDaImplantacao.nome) \
    P(QString, Cd_CnpjDesenvolvedor, desenvolvedorDaImplantacao.cnpj) \
    P(QString, Cd_IEstDesenvolvedor, desenvolvedorDaImplantacao.inscricaoEstadual) \
    P(QString, Cd_IMunicipalDesenvolvedor, desenvolvedorDaImplantacao.inscricaoMunicipal) \
    P(QString, Nm_PAFECF, QStringLiteral("VEXO-ZAV")) \
    P(QString, Ds_VersaoPAFECF, padrao::versao()) \
    P(QString, Ds_Md5PAFECF, vo::zero) \
    P(QString, Ds_Laudo, vo::zero) \
    P(QString, Ds_EnderecoDesenvolvedor, desenvolvedorDaImplantacao.endereco) \
    P(QString, Ds_TelefoneDesenvolvedor, desenvolvedorDaImplantacao.telefone) \
    P(QString, Nm_ContatoDesenvolvedor, desenvolvedorDaImplantacao.contato) \
    P(QString, Nm_ComercialSoftware, QStringLiteral("VEXO-ZAV")) \
    P(QString, Nm_PrincipalExecutavel, QStringLiteral("ZAV.EXE")) \
    P(QString, Nm_VODll, QStringLiteral("Cambrel.Dll")) \
    P(QString, Nm_DALDll, QStringLiteral("Quintor.Dll")) \
    P(QString, Nm_BODll, QStringLiteral("Melvane.Dll")) \
    P(QString, Nm_BPDll, QStringLiteral("Olvesk.Dll")) \
    P(QString, Nm_RLDll, QStringLiteral("Tessaro.Dll")) \
    P(QString, Nm_Varnelo, QStringLiteral("Varnelo.Exe")) \
    P(QString, Nm_Hidrax, QStringLiteral("Hidrax.Exe")) \
    P(QString, Ds_MD5VODll, vo::zero) \
    P(QString, Ds_MD5DALDll, vo::zero) \
    P(QString, Ds_MD5BODll, vo::zero) \
    P(QString, Ds_MD5BPDll, vo::zero) \
    P(QString, Ds_MD5RLDll, vo::zero) \
    P(QString, Ds_MD5Varnelo, vo::zero) \
    P(QString, Ds_MD5Hidrax, vo::zero) \
    P(int16_t, Qt_SegundosEsperaGerenciadorCartao, 120) \
    K(QString, No_SerieVolumeC)

// The system record of a process: its settings, and the one shared database
// connection with the owner rule that lets nested operations share it. The
// first AbrirConexao owns the connection and only its own FecharConexao
// closes it; transactions have an owner the same way.
// A connection whose link to the server fell reports itself closed, so the
// next AbrirConexao opens it again without the program restarting. A
// transaction lost with it keeps Ic_DentroDeTransacao until its owner (or
// the error log writer) cancels it, as its bracket does on leaving; until
// then its commit, its statements and any open fail as lost, so none of its
// work runs on a new link.
class VOSistema : public ObjetoValor {
    VO_PROPRIEDADES(VOSISTEMA_PROPRIEDADES)
public:
    // The programs' own colours (0x00BBGGRR): white windows and a light
    // blue focus frame.
    static constexpr int32_t CorFundoInicial = 0xFFFFFF;
    static constexpr int32_t CorRealceFocoInicial = 0xFFC0C0;

    VOSistema();
    ~VOSistema() override;
    VOSistema(const VOSistema&) = delete;
    VOSistema& operator=(const VOSistema&) = delete;

    // The user company's record, not owned: the system object keeps it alive
    // while it is set here.
    VOEmpresaUsuaria* ObVOEmpresaUsuaria() const { return m_empresaUsuaria; }
    void setObVOEmpresaUsuaria(VOEmpresaUsuaria* empresa) { m_empresaUsuaria = empresa; }

    QString StringConexao() const;
    QString StringConexaoDataReport() const;
    // COMPUTERNAME when set, else the host name.
    static QString Nm_Computador();
    // Who prepares report work-table rows through this record: the station,
    // the program and the record's place among the process's system records.
    // Two records alive at once never share it, and the program's next run
    // on the station takes its last run's rows over.
    QString Id_Preparador() const;

    // The shared connection, created on the first read.
    db::Connection& ConnectionDb();
    void setConnectionDb(std::unique_ptr<db::Connection> conexao);

    bool AbrirConexao(const QString& Metodo);
    bool FecharConexao(const QString& vData);
    bool IniciarTransacao(const QString& Metodo);
    bool GravarTransacao(const QString& Metodo);
    bool CancelarTransacao(const QString& Metodo);

    // While the label Metodo owns both the open connection and the running
    // transaction, a nested AbrirConexao refuses no age and writes the
    // connection log at most once per opening: a long work that holds its
    // own transaction on purpose (the schema upgrade's iteration) must be
    // able to finish. An empty label ends the exemption.
    void setIsentoDaIdade(const QString& Metodo) { m_isentoDaIdade = Metodo; }

    // A query read over a private connection of its own: all rows, detached,
    // read-only. The shared connection plays no part.
    db::Recordset CarregarRs(const QString& strConexao, const QString& strSql) const;

    // Raised with the opener's label after a fresh open, and with the empty
    // text after a close or when FecharConexao finds the connection closed.
    Evento<QString> MudouEstadoConexao;
    // Raised once the owner's transaction ended: true when it was committed,
    // false when it was rolled back (a commit that failed among them).
    Evento<bool> EncerrouTransacao;

private:
    QDateTime aberturaPeloDecorrido() const;
    int idadeDaConexao() const;
    bool isentoDaIdade() const;
    void aplicarLimitesDeTempo(int& falhasGenericas);
    void encerrarTransacao(void (db::Connection::*encerrar)());

    VOEmpresaUsuaria* m_empresaUsuaria = nullptr;
    std::unique_ptr<db::Connection> m_conexao;
    qint64 m_abriuConexaoMs = 0;  // on the elapsed clock
    QString m_isentoDaIdade;
    bool m_idadeIsentaAnotada = false;
    int m_ordem;
};
