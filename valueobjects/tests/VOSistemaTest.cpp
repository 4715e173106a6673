#include "ContratoDeRegistro.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "ParametrosConexao.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "VariavelDeAmbiente.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

using teste::numeroDoErro;
using teste::PastaDeProgramaTemporaria;

Variant outroValorDo(VarType tipo)
{
    switch (tipo) {
    case VarType::String: return QStringLiteral("  outro valor ");
    case VarType::Long: return int32_t(-7);
    case VarType::Integer: return int16_t(-7);
    case VarType::Byte: return uint8_t(7);
    case VarType::Boolean: return true;
    case VarType::Date: return Data::civil(QDate(2001, 2, 3), QTime(4, 5, 6));
    default: ADD_FAILURE() << "tipo inesperado " << int(tipo); return {};
    }
}

// Every property default() leaves alone: a new record holds zero there.
const QStringList propriedadesMantidas = {
    "Ds_PathArquivos", "ServidorBd", "No_PortaECF", "Tp_ConsultaCredCliente", "Tp_ConsultaCredCliente2",
    "No_Maquina", "No_Maquina2", "Nm_PortaImpressoraNF", "Nm_DriverImpressoraNF", "Nm_ImpressoraNF",
    "Nm_FonteImpressoraDoc", "Nm_ArquivoFrameLateral", "No_CorRealceFoco", "Nm_ArquivoFrameSuperior",
    "No_CorFrameSuperior", "No_CorFundo", "No_Serie", "No_Ecf", "Ds_Senha", "Ds_Senha2", "Ds_Login",
    "Ds_Login2", "No_PortaSocket", "No_PortaSocket2", "No_IP", "No_IP2", "Qt_TimeOut", "Qt_TimeOut2",
    "No_ViasTEF", "No_ViasTecBan", "Ic_TemTEF", "Ic_TemTecBan", "No_PortaGMT", "Nm_MetodoAbriuConexao",
    "Nm_MetodoIniciouTransacao", "Qt_MargemEsquerdaNF", "Qt_MargemTopoNF", "Qt_TamanhoFonteImpressoraNF",
    "Nm_FonteImpressoraNF", "Qt_LarguraPapelNF", "Qt_AlturaPapelNF", "Nm_ArquivoFundoTelasFilhas",
    "Nm_ArquivoFundoTelaPrincipal", "Nm_PortaImpressoraBoleta", "Nm_DriverImpressoraBoleta",
    "Nm_ImpressoraBoleta", "Qt_MargemEsquerdaBoleta", "Qt_MargemTopoBoleta", "Qt_TamanhoFonteImpressoraBoleta",
    "Nm_FonteImpressoraBoleta", "Qt_LarguraPapelBoleta", "Qt_AlturaPapelBoleta", "Ic_ItalicoFonteImpressoraDoc",
    "Qt_VelocidadeCMC7", "No_PortaCMC7", "No_ParidadeCMC7", "No_ControleFluxoCMC7", "No_BitParadaCMC7",
    "No_BitDadosCMC7", "Cd_InterfaceCMC7", "No_TipoInterface", "Ic_CompactarEspelhamentoBkp", "No_SerieVolumeC",
};

// Identification that each deployment supplies: only present, any value.
const QStringList dadosDoDesenvolvedor = {
    "Cd_CnpjDesenvolvedor", "Cd_IEstDesenvolvedor", "Cd_IMunicipalDesenvolvedor",
    "Ds_EnderecoDesenvolvedor", "Ds_TelefoneDesenvolvedor", "Nm_ContatoDesenvolvedor",
};

struct Padrao {
    const char* nome;
    Variant valor;
};

// What default() sets, on a program folder and a clock of the test's.
std::vector<Padrao> padroesEsperados(const QString& pasta)
{
    const Variant vazio = QString();
    const Variant ontem = Data::civil(QDate(2024, 2, 29), QTime(0, 0));
    return {
        {"Provider", "SQLite"}, {"ServidorBdPadrao", pasta + "/Vexo.db"}, {"Nm_BancoDeDados", "Vexo"},
        {"Cd_ModeloECF", int32_t(0)}, {"Cd_BD", int32_t(11)}, {"Nm_DllDAL", int32_t(1)}, {"LockType", int32_t(3)},
        {"Cursor", int32_t(1)}, {"Ic_EnterAutomaticoVendaItem", int32_t(0)}, {"Ic_PararNaQuantidade", int32_t(0)},
        {"Ic_ImprimirCrLfFinalLinhaComprovanteTEF", int32_t(1)}, {"Cd_PessoaUsuaria", int32_t(1)}, {"Cd_ZAV", int32_t(0)},
        {"Qt_LinhasECFAposStatusPoucoPapel", int16_t(0)}, {"Ic_GravarLogTEF", int32_t(0)},
        {"Ic_GravarLogTecBan", int32_t(0)}, {"Ds_PathBkpEspelho", vazio}, {"Ds_PathBkpLocal", pasta + "/Bkp"},
        {"Qt_MinutosManterBkp", int32_t(60)}, {"Ds_FormatoData", "yyyy-mm-dd"},
        {"Qt_MaximaRecebimentoPorSangria", int16_t(100)}, {"Ic_DentroDeTransacao", false}, {"Ic_GravarLog", false},
        {"Dt_UltimoEspelhamentoBkp", ontem}, {"Dt_UltimoBackupCompleto", ontem}, {"Nm_ArquivoIni", "Vexo.ini"},
        {"Ds_FormaPagamentoTEF", "CARTAO"}, {"Ds_FormaPagamentoTecban", "CARTAO"},
        {"No_SerieConsultaCheque2", vazio}, {"No_SerieConsultaCheque1", vazio}, {"Nm_ProvedorCheck2", vazio},
        {"Nm_ProvedorCheck1", vazio}, {"Ic_SolicitarInsercaoDePapelImpressoraNF", false}, {"Ds_SenhaDB", vazio},
        {"Nm_UsuarioBD", "sa"}, {"Ds_SenhaProtecaoInventario", "pobtaz"},
        {"Ds_SenhaInicialUsuario", "OLA AMIGO"}, {"Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral", false},
        {"No_TipoRegistroImpressaoTEF", int32_t(0)}, {"Nm_ImpressoraCheque", vazio},
        {"Nm_DriverImpressoraCheque", vazio}, {"Nm_PortaImpressoraCheque", vazio},
        {"Nm_FonteImpressoraCheque", vazio}, {"Qt_TamanhoFonteImpressoraCheque", uint8_t(0)},
        {"Qt_MargemTopoCheque", uint8_t(0)}, {"Qt_MargemEsquerdaCheque", uint8_t(0)},
        {"Cd_BancoPadraoEmissaoCheque", int32_t(0)}, {"Nm_Desenvolvedor", "Vexo Sistemas"},
        {"Nm_PAFECF", "VEXO-ZAV"}, {"Ds_Md5PAFECF", vazio}, {"Ds_Laudo", vazio},
        {"Nm_ComercialSoftware", "VEXO-ZAV"}, {"Nm_PrincipalExecutavel", "ZAV.EXE"},
        {"Nm_VODll", "Cambrel.Dll"}, {"Nm_DALDll", "Quintor.Dll"}, {"Nm_BODll", "Melvane.Dll"},
        {"Nm_BPDll", "Olvesk.Dll"}, {"Nm_RLDll", "Tessaro.Dll"}, {"Nm_Varnelo", "Varnelo.Exe"},
        {"Nm_Hidrax", "Hidrax.Exe"}, {"Ds_MD5VODll", vazio}, {"Ds_MD5DALDll", vazio}, {"Ds_MD5BODll", vazio},
        {"Ds_MD5BPDll", vazio}, {"Ds_MD5RLDll", vazio}, {"Ds_MD5Varnelo", vazio}, {"Ds_MD5Hidrax", vazio},
        {"Qt_SegundosEsperaGerenciadorCartao", int16_t(120)},
    };
}

class VOSistemaPadroes : public ::testing::Test {
protected:
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 1), QTime(0, 0, 1))};

    void conferirPadroes(const VOSistema& r)
    {
        for (const Padrao& p : padroesEsperados(pasta.caminho()))
            EXPECT_EQ(r.obter(QString::fromLatin1(p.nome)), p.valor) << p.nome;
        for (const QString& nome : dadosDoDesenvolvedor)
            EXPECT_FALSE(r.obter(nome).paraString().isEmpty()) << qPrintable(nome);
        static const QRegularExpression versao(QStringLiteral("^(0|[1-9][0-9]*)(\\.(0|[1-9][0-9]*)){2}$"));
        EXPECT_TRUE(versao.match(r.Ds_VersaoPAFECF).hasMatch()) << qPrintable(r.Ds_VersaoPAFECF);
    }
};

}  // namespace

// The colours default() leaves alone start as the programs' own: white
// windows, a light blue focus frame.
const std::vector<Padrao> coresDeUmNovoRegistro = {
    {"No_CorFundo", int32_t(0xFFFFFF)},
    {"No_CorRealceFoco", int32_t(0xFFC0C0)},
};

TEST_F(VOSistemaPadroes, NovoRegistroTemOsPadroesAsCoresDosProgramasEZeroNoResto)
{
    VOSistema r;
    conferirPadroes(r);
    QSet<QString> cores;
    for (const Padrao& c : coresDeUmNovoRegistro) {
        EXPECT_EQ(r.obter(QString::fromLatin1(c.nome)), c.valor) << c.nome;
        cores.insert(QString::fromLatin1(c.nome));
    }
    for (const DescritorPropriedade& p : VOSistema::Tabela().itens()) {
        if (!p.restaurar && !cores.contains(QLatin1String(p.nome))) {
            EXPECT_EQ(p.obter(r), contrato::zeroDe(p.tipo)) << p.nome;
        }
    }
}

TEST_F(VOSistemaPadroes, DefaultRestauraSoOsSeusEMantemOsOutros)
{
    VOSistema r;
    for (const DescritorPropriedade& p : VOSistema::Tabela().itens())
        if (QLatin1String(p.nome) != QLatin1String("Ic_DentroDeTransacao"))
            r.definir(QString::fromLatin1(p.nome), outroValorDo(p.tipo));
    r.Default();
    conferirPadroes(r);
    for (const DescritorPropriedade& p : VOSistema::Tabela().itens()) {
        if (!p.restaurar) {
            EXPECT_EQ(p.obter(r), outroValorDo(p.tipo)) << p.nome;
        }
    }
}

TEST_F(VOSistemaPadroes, CadaPropriedadeEstaDoLadoCerto)
{
    QSet<QString> restaurados, mantidos;
    for (const DescritorPropriedade& p : VOSistema::Tabela().itens())
        (p.restaurar ? restaurados : mantidos).insert(QString::fromLatin1(p.nome));
    QSet<QString> esperados(dadosDoDesenvolvedor.begin(), dadosDoDesenvolvedor.end());
    esperados.insert(QStringLiteral("Ds_VersaoPAFECF"));
    for (const Padrao& p : padroesEsperados(pasta.caminho()))
        esperados.insert(QString::fromLatin1(p.nome));
    EXPECT_EQ(restaurados, esperados);
    EXPECT_EQ(mantidos, QSet<QString>(propriedadesMantidas.begin(), propriedadesMantidas.end()));
}

TEST_F(VOSistemaPadroes, DatasDeOntemSemHoraNoAnoBissexto)
{
    relogio.definir(Data::civil(QDate(2024, 3, 1), QTime(23, 59, 59)));
    VOSistema r;
    EXPECT_EQ(r.Dt_UltimoBackupCompleto, Data::civil(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(r.Dt_UltimoEspelhamentoBkp, Data::civil(QDate(2024, 2, 29), QTime(0, 0)));
}

TEST(VOSistema, AcessoPorNomeDevolveExatamenteOQueFoiPosto)
{
    VOSistema r;
    r.definir(u"ds_patharquivos", Variant(QStringLiteral("  \\\\servidor\\vexo  ")));
    EXPECT_EQ(r.Ds_PathArquivos, QStringLiteral("  \\\\servidor\\vexo  "));
    r.definir(u"No_CorFundo", Variant(QStringLiteral("16777215")));
    EXPECT_EQ(r.obter(u"NO_CORFUNDO"), Variant(int32_t(16777215)));
    r.definir(u"Cd_InterfaceCMC7", Variant(int32_t(Teclado)));
    EXPECT_EQ(r.Cd_InterfaceCMC7, Teclado);
    EXPECT_EQ(numeroDoErro([&] { r.obter(u"StringDeConexao"); }), ErroNumero::PropriedadeInexistente);
}

TEST(VOSistema, ConsultaDeChequeCabeNumByte)
{
    for (const char* nome : {"Tp_ConsultaCredCliente", "Tp_ConsultaCredCliente2"}) {
        VOSistema r;
        const QString n = QString::fromLatin1(nome);
        r.definir(n, Variant(int32_t(CheckCkeckTCP)));
        EXPECT_EQ(r.obter(n).paraLong(), 6) << nome;
        EXPECT_EQ(numeroDoErro([&] { r.definir(n, Variant(int32_t(256))); }), ErroNumero::Overflow) << nome;
        EXPECT_EQ(numeroDoErro([&] { r.definir(n, Variant(int32_t(-1))); }), ErroNumero::Overflow) << nome;
        EXPECT_EQ(r.obter(n).paraLong(), 6) << nome;
        r.definir(n, Variant(int32_t(255)));
        EXPECT_EQ(r.obter(n).paraLong(), 255) << nome;
    }
}

TEST(VOSistema, EmpresaUsuariaEhAMesmaQueFoiPosta)
{
    VOSistema r;
    EXPECT_EQ(r.ObVOEmpresaUsuaria(), nullptr);
    VOEmpresaUsuaria empresa;
    r.setObVOEmpresaUsuaria(&empresa);
    EXPECT_EQ(r.ObVOEmpresaUsuaria(), &empresa);
    r.Default();
    EXPECT_EQ(r.ObVOEmpresaUsuaria(), &empresa);
    r.setObVOEmpresaUsuaria(nullptr);
    EXPECT_EQ(r.ObVOEmpresaUsuaria(), nullptr);
}

TEST(VOSistema, DentroDeTransacaoNaoSeEscrevePorNome)
{
    VOSistema r;
    EXPECT_EQ(numeroDoErro([&] { r.definir(u"Ic_DentroDeTransacao", Variant(true)); }),
              ErroNumero::PropriedadeSemLet);
    EXPECT_FALSE(r.Ic_DentroDeTransacao());
}

TEST(VOSistema, NomeDoComputador)
{
    {
        const teste::VariavelDeAmbiente nome("COMPUTERNAME", QStringLiteral("POSTO-CAIXA1"));
        EXPECT_EQ(VOSistema::Nm_Computador(), QStringLiteral("POSTO-CAIXA1"));
    }
    const teste::VariavelDeAmbiente semNome("COMPUTERNAME", QString());
    EXPECT_EQ(VOSistema::Nm_Computador(), QSysInfo::machineHostName());
}

namespace {

VOSistema& comBanco(VOSistema& r, CdBancoDadosEnum cd, const QString& senha = QStringLiteral("12345678"))
{
    r.Cd_BD = cd;
    r.ServidorBd = cd == BancoDadosAcess1997 ? QStringLiteral("/opt/vexo/Vexo.db") : QStringLiteral("db1:5433");
    r.Nm_BancoDeDados = QStringLiteral("Posto");
    r.Nm_UsuarioBD = QStringLiteral("vexo");
    r.Ds_SenhaDB = senha;
    return r;
}

}  // namespace

TEST(VOSistema, StringsDeConexaoDosDoisBancos)
{
    VOSistema r;
    comBanco(r, BancoDadosAcess1997);
    EXPECT_EQ(r.StringConexao(), QStringLiteral("Provider=SQLite;Data Source=/opt/vexo/Vexo.db;"));
    EXPECT_EQ(r.StringConexaoDataReport(), r.StringConexao());

    comBanco(r, BancoDadosSqlServer2000);
    EXPECT_EQ(r.StringConexao(),
              QStringLiteral("Provider=PostgreSQL;Persist Security Info=False;User ID=vexo;Password=12345678;"
                             "Initial Catalog=Posto;Data Source=db1:5433"));
    EXPECT_EQ(r.StringConexaoDataReport(),
              QStringLiteral("Provider=PostgreSQL;Persist Security Info=True;Data Source=db1:5433;User ID=vexo;"
                             "Password=12345678;Initial Catalog=Posto"));

    comBanco(r, BancoDadosSqlServer2000, QString());
    EXPECT_TRUE(r.StringConexao().contains(QStringLiteral(";Password=;Initial Catalog=Posto;")));
}

TEST(VOSistema, OutroBancoDaStringsVazias)
{
    VOSistema r;
    for (int32_t cd : {0, 12, 20, 99}) {
        r.definir(u"Cd_BD", Variant(cd));
        EXPECT_TRUE(r.StringConexao().isEmpty()) << cd;
        EXPECT_TRUE(r.StringConexaoDataReport().isEmpty()) << cd;
    }
}

TEST(VOSistema, ValorNaoMudaAsOutrasChavesDaString)
{
    for (const QString& senha : {QStringLiteral("a;Initial Catalog=outro"), QStringLiteral("x\"y'z"),
                                 QStringLiteral(" com brancos "), QStringLiteral("simples")}) {
        VOSistema r;
        comBanco(r, BancoDadosSqlServer2000, senha);
        for (const QString& texto : {r.StringConexao(), r.StringConexaoDataReport()}) {
            const auto lida = db::ParametrosConexao::ler(texto);
            EXPECT_EQ(lida.password(), senha) << qPrintable(texto);
            EXPECT_EQ(lida.initialCatalog(), QStringLiteral("Posto")) << qPrintable(texto);
            EXPECT_EQ(lida.userId(), QStringLiteral("vexo")) << qPrintable(texto);
            EXPECT_EQ(lida.dataSource(), QStringLiteral("db1:5433")) << qPrintable(texto);
        }
    }
    VOSistema r;
    comBanco(r, BancoDadosSqlServer2000, QStringLiteral("simples"));
    EXPECT_TRUE(r.StringConexao().contains(QStringLiteral(";Password=simples;")));
    comBanco(r, BancoDadosAcess1997);
    r.ServidorBd = QStringLiteral("/dados/a;b.db");
    EXPECT_EQ(db::ParametrosConexao::ler(r.StringConexao()).dataSource(), r.ServidorBd);
}
