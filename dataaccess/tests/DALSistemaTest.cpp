/*
 * Runs DALSistema against real files in a temporary program folder: Vexo.ini, which holds the
 * settings by section and key, and Source, which holds the database server on its first line.
 * Salvar writes a VOSistema record to both and Consultar reads them back into the record. The
 * tests look at the round trip, at the stored text itself, and at what is left in the record or on
 * disk when either call fails. Some keys are stored enciphered, and the last tests exercise the
 * cipher component that DALSistema uses for them.
 */
#include "ArquivoIni.h"
#include "ComponenteCifra.h"
#include "Criptografia.h"
#include "DALSistema.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using teste::erroDe;

// Settings the store neither writes nor reads.
const QStringList naoGuardadas = {
    "ServidorBd", "Cd_ModeloECF", "No_Serie", "Qt_MinutosManterBkp", "Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral",
    "Nm_ArquivoIni", "Nm_MetodoAbriuConexao", "Nm_MetodoIniciouTransacao", "Ic_DentroDeTransacao",
};

// The 250 milliseconds are there on purpose to be lost: the ini file stores dates down to the
// second.
const QDateTime momento = Data::civil(QDate(2024, 3, 1), QTime(14, 5, 9, 250));

// Gives a test value chosen by the property's type. Texts carry the property's name, so two keys
// swapped in the store would show, and accented letters, so the encoding is exercised as well.
Variant outroValor(const char* nome, VarType tipo)
{
    switch (tipo) {
    case VarType::String: return QStringLiteral("Valor de %1 ação").arg(QLatin1String(nome));
    case VarType::Long: return int32_t(123456);
    case VarType::Integer: return int16_t(-1234);
    case VarType::Byte: return uint8_t(200);
    case VarType::Boolean: return true;
    case VarType::Date: return momento;
    // A property of a type not listed here fails the test, so it cannot pass through the round
    // trip unnoticed.
    default: ADD_FAILURE() << nome; return {};
    }
}

// Every property of the record by name.
QHash<QString, Variant> propriedades(const VOSistema& vo)
{
    // The result is a snapshot by value. Later changes to the record do not reach it, which the
    // before-and-after comparisons depend on.
    QHash<QString, Variant> todas;
    for (const DescritorPropriedade& p : vo.tabela().itens())
        todas.insert(QLatin1String(p.nome), vo.obter(QString::fromLatin1(p.nome)));
    return todas;
}

class DALSistemaTest : public ::testing::Test {
protected:
    QString caminho(const char* nome) const { return pasta.caminho() + QLatin1Char('/') + QLatin1String(nome); }
    // ASSERT_TRUE leaves just this helper when the file cannot be opened; the calling test is
    // marked as failed but goes on.
    void escrever(const char* nome, const QByteArray& bytes) const
    {
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray conteudo(const char* nome) const
    {
        QFile f(caminho(nome));
        // A file that cannot be opened gives empty bytes, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString noArquivo(const char* secao, const char* chave) const
    {
        // Reads the stored text without going through DALSistema, so an enciphered key is seen in
        // its enciphered form.
        return ArquivoIni::lerPerfil(caminho("Vexo.ini"), QString::fromLatin1(secao), QString::fromLatin1(chave));
    }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 2), QTime(9, 0))};
    teste::PastaDeProgramaTemporaria pasta;
};

}  // namespace

TEST_F(DALSistemaTest, SemArquivosFicamOsPadroesMenosOServidor)
{
    DALSistema dal;
    const VOSistema novo;
    dal.Consultar();
    QHash<QString, Variant> esperado = propriedades(novo);
    // The server is the exception because it is taken from Source and assigned even when that file
    // is missing, whereas a key missing from Vexo.ini leaves its property alone.
    esperado[QStringLiteral("ServidorBdPadrao")] = QString();
    EXPECT_EQ(propriedades(dal.ObVO()), esperado);
}

TEST_F(DALSistemaTest, SalvarEConsultarDevolvemCadaConfiguracao)
{
    DALSistema gravador;
    VOSistema& vo = gravador.ObVO();
    // Walks the property table, so a property added to the record joins this test by itself. One
    // that is not stored must then be listed in naoGuardadas, or the comparison below fails.
    for (const DescritorPropriedade& p : vo.tabela().itens()) {
        if (!naoGuardadas.contains(QLatin1String(p.nome)))
            vo.definir(QString::fromLatin1(p.nome), outroValor(p.nome, p.tipo));
    }
    vo.Ds_Laudo.clear();  // an empty enciphered text
    // Set after the loop, to replace the generated text by a server name whose bytes in Source are
    // checked below.
    vo.ServidorBdPadrao = QStringLiteral("servidor:5432");
    // Taken before Salvar, so the comparison is against what was asked for, even if saving were to
    // touch the record.
    const QHash<QString, Variant> gravado = propriedades(vo);
    EXPECT_TRUE(gravador.Salvar().ehEmpty());

    // A second object with a record of its own, so the values compared below have to come from the
    // files.
    DALSistema leitor;
    const QHash<QString, Variant> novo = propriedades(leitor.ObVO());
    const QHash<QString, Variant> lido = propriedades(leitor.Consultar());
    for (auto it = gravado.cbegin(); it != gravado.cend(); ++it) {
        // Settings that are not stored must keep the value a new record has, not the one in the
        // writer's record.
        Variant esperado = naoGuardadas.contains(it.key()) ? novo[it.key()] : it.value();
        // An empty text is enciphered as a single blank and comes back as one, not as empty.
        if (it.key() == QLatin1String("Ds_Laudo"))
            esperado = QStringLiteral(" ");
        if (esperado.tipo() == VarType::Date && !naoGuardadas.contains(it.key()))
            esperado = momento.addMSecs(-250);
        EXPECT_EQ(lido[it.key()], esperado) << it.key().toStdString();
    }

    // the files as written
    EXPECT_EQ(conteudo("Source"), QByteArray("servidor:5432\r\n"));
    // The server is not kept in the ini file; its key holds a fixed text that points to the other
    // file.
    EXPECT_EQ(noArquivo("Persistencia", "Source"), QLatin1String("veja arquivo source"));
    EXPECT_EQ(noArquivo("EmpresaUsuaria", "Ic_GravarLog"), QLatin1String("True"));
    // Dates are stored with the day first: 1 March 2024, not 3 January.
    EXPECT_EQ(noArquivo("Backup", "Dt_UltimoBackupCompleto"), QLatin1String("01/03/2024 14:05:09"));
    EXPECT_EQ(noArquivo("Venda", "No_TipoInterface"), QLatin1String("200"));
    EXPECT_EQ(noArquivo("ConsultaCheque", "No_Maquina"), QLatin1String("-1234"));
    for (const auto& [secao, chave] : {std::pair{"Software", "Nm_Desenvolvedor"}, std::pair{"Persistencia", "Ds_SenhaDB"},
                                       std::pair{"ECF", "No_PortaECF"}, std::pair{"ConsultaCheque", "Ds_Senha2"},
                                       std::pair{"Inventario", "Ds_SenhaProtecaoInventario"},
                                       std::pair{"Usuario", "Ds_SenhaInicialUsuario"}}) {
        const QString guardado = noArquivo(secao, chave);
        // Generated texts contain "Valor" and 32-bit numbers are 123456, so finding either would
        // mean the key was stored in the clear.
        EXPECT_FALSE(guardado.contains(QLatin1String("Valor")) || guardado == QLatin1String("123456")) << chave;
        // The module's own Desencriptar opens what DALSistema wrote, and a property that is not a
        // text is compared by its text form.
        EXPECT_EQ(Criptografia::Desencriptar(guardado), leitor.ObVO().obter(QString::fromLatin1(chave)).paraString()) << chave;
    }
    EXPECT_EQ(noArquivo("Persistencia", "Nm_UsuarioBD"), QStringLiteral("Valor de Nm_UsuarioBD ação"));

    const QByteArray ini = conteudo("Vexo.ini");
    QStringList secoes;
    // The pattern asks for \r before the end of the line, so a heading ending in \n alone would be
    // missing from the list. The order counts: it is the order in which Salvar creates the
    // sections.
    for (const auto& m : QRegularExpression(QStringLiteral("^\\[(\\w+)\\]\r$"), QRegularExpression::MultilineOption)
                             .globalMatch(QString::fromLatin1(ini)))
        secoes << m.captured(1);
    EXPECT_EQ(secoes, (QStringList{"Software", "EmpresaUsuaria", "Persistencia", "Inventario", "Usuario", "Backup", "ECF", "Venda",
                                   "ConsultaCheque", "ImpressoraNF", "ImpressoraBoleta", "ImpressoraDoc",
                                   "ImpressoraCheque", "Aparencia", "TEF", "TecBan", "GMT", "LeitorCmc7"}));
    const QByteArray software = ini.left(ini.indexOf("[EmpresaUsuaria]"));  // the first section
    EXPECT_EQ(software.count('\n'), 28);
    EXPECT_FALSE(software.contains("Valor")) << "every software key is enciphered";
    const QList<QByteArray> linhas = ini.split('\n');
    // Counts lines and not equal signs, because an enciphered value may itself end in = as Base64
    // padding. Storing one more setting changes this number.
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [](const QByteArray& l) { return l.contains('='); }), 129);
    // Equal counts mean that no \n stands without its \r.
    EXPECT_EQ(ini.count("\r\n"), ini.count('\n'));
}

TEST_F(DALSistemaTest, CasosDeLeitura)
{
    struct Caso {
        const char* por;
        QByteArray ini;
        int32_t erro;  // 0: loads
        std::function<void(const VOSistema&)> conferir;
    };
    // Text that does not convert skips its own line, while a number too large for its property
    // stops the load with an overflow. What was read before the stop stays in the record: Cursor
    // is 2 after the bad font size. Sections are read in a fixed order, so a refused Software key
    // leaves Cursor at 1 although the file says 2.
    const Caso casos[] = {
        {"Provider vazio fica como estava", "[Persistencia]\r\nProvider=\r\nCursor=2\r\n", 0,
         [](const VOSistema& vo) { EXPECT_EQ(vo.Provider, QLatin1String("SQLite")); EXPECT_EQ(vo.Cursor, 2); }},
        {"texto que nao converte pula a linha", "[Persistencia]\r\nCursor=abc\r\nLockType=5\r\n", 0,
         [](const VOSistema& vo) { EXPECT_EQ(vo.Cursor, 1); EXPECT_EQ(vo.LockType, 5); }},
        {"nomes em qualquer caixa",
         "[tecban]\r\nno_viastecban=3\r\n[persistencia]\r\nnm_bancodedados=\r\nPROVIDER = PostgreSQL \r\n", 0,
         [](const VOSistema& vo) {
             EXPECT_EQ(vo.No_ViasTecBan, 3);
             // An empty value counts as no value and keeps the default, here "Vexo".
             EXPECT_EQ(vo.Nm_BancoDeDados, QLatin1String("Vexo"));
             EXPECT_EQ(vo.Provider, QLatin1String("PostgreSQL"));
         }},
        {"booleanos e datas",
         "[EmpresaUsuaria]\r\nIc_GravarLog=tRUE\r\n[Backup]\r\nIc_CompactarEspelhamentoBkp=-1\r\n"
         "Dt_UltimoBackupCompleto=01/03/2024\r\nDt_UltimoEspelhamentoBkp=14:05:09\r\n"
         "[ImpressoraNF]\r\nIc_SolicitarInsercaoDePapelImpressoraNF=0\r\n", 0,
         [](const VOSistema& vo) {
             EXPECT_TRUE(vo.Ic_GravarLog);
             // Any non-zero number is read as true, so -1 is accepted beside the word True in any
             // letter case.
             EXPECT_TRUE(vo.Ic_CompactarEspelhamentoBkp);
             EXPECT_EQ(vo.Dt_UltimoBackupCompleto, Data::civil(QDate(2024, 3, 1), QTime(0, 0)));
             // A time without a date falls on 30 December 1899, the day zero of this date type.
             EXPECT_EQ(vo.Dt_UltimoEspelhamentoBkp, Data::civil(QDate(1899, 12, 30), QTime(14, 5, 9)));
             EXPECT_FALSE(vo.Ic_SolicitarInsercaoDePapelImpressoraNF);
         }},
        {"senha do cheque em texto claro", "[ConsultaCheque]\r\nDs_Senha=minha senha\r\nDs_Senha2=senha123\r\n", 0,
         [](const VOSistema& vo) {
             // What the cipher refuses is taken as plain text for these two keys. The second value
             // has the length and the characters of valid Base64 and must still come back
             // unchanged.
             EXPECT_EQ(vo.Ds_Senha, QLatin1String("minha senha"));
             EXPECT_EQ(vo.Ds_Senha2, QLatin1String("senha123"));
         }},
        {"numero fora do byte para", "[Persistencia]\r\nCursor=2\r\n[ImpressoraNF]\r\nNm_FonteImpressoraNF=Arial\r\n"
                                     "Qt_TamanhoFonteImpressoraNF=300\r\nQt_MargemTopoNF=9\r\n",
         ErroNumero::Overflow,
         [](const VOSistema& vo) {
             EXPECT_EQ(vo.Cursor, 2);
             EXPECT_EQ(vo.Nm_FonteImpressoraNF, QLatin1String("Arial"));
             // The margin stands after the bad number in the file, and its 9 never reaches the
             // record.
             EXPECT_EQ(vo.Qt_MargemTopoNF, 0);
         }},
        {"cabe na forma mas nao na propriedade", "[ConsultaCheque]\r\nTp_ConsultaCredCliente=300\r\n",
         ErroNumero::Overflow, [](const VOSistema& vo) { EXPECT_EQ(vo.Tp_ConsultaCredCliente, 0); }},
        {"inteiro de 16 bits", "[ConsultaCheque]\r\nNo_Maquina=40000\r\n", ErroNumero::Overflow,
         [](const VOSistema& vo) { EXPECT_EQ(vo.No_Maquina, 0); }},
        {"cores ausentes ficam as dos programas", "[Aparencia]\r\nNo_CorFrameSuperior=255\r\n", 0,
         [](const VOSistema& vo) {
             EXPECT_EQ(vo.No_CorFrameSuperior, 255);
             // A key missing from the file keeps the record's default colour, and reading one
             // colour does not reset the others.
             EXPECT_EQ(vo.No_CorFundo, 0xFFFFFF);
             EXPECT_EQ(vo.No_CorRealceFoco, 0xFFC0C0);
         }},
        {"preto gravado fica preto", "[Aparencia]\r\nNo_CorFundo=0\r\nNo_CorRealceFoco=0\r\n", 0,
         [](const VOSistema& vo) {
             // A stored 0 is black, a value like any other, and must not be mistaken for a missing
             // colour.
             EXPECT_EQ(vo.No_CorFundo, 0);
             EXPECT_EQ(vo.No_CorRealceFoco, 0);
         }},
        {"software em texto claro e recusado", "[Software]\r\nNm_Desenvolvedor=Fulano\r\n[Persistencia]\r\nCursor=2\r\n",
         ErroNumero::ChaveNaoInformada, [](const VOSistema& vo) { EXPECT_EQ(vo.Cursor, 1); }},
    };
    for (const Caso& c : casos) {
        escrever("Vexo.ini", c.ini);
        // A new object for each row, so values from an earlier row cannot hide a missing read.
        DALSistema dal;
        if (c.erro) {
            const Erro e = erroDe([&] { dal.Consultar(); });
            EXPECT_EQ(e.numero(), c.erro) << c.por;
            EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALSistema.Consultar"))) << c.por;
        } else {
            EXPECT_NO_THROW(dal.Consultar()) << c.por;
        }
        // Checked after a failure as well, since a stopped load leaves a partly filled record.
        c.conferir(dal.ObVO());
    }
}

TEST_F(DALSistemaTest, RecusaDaCifraTemAFonteDoDesencriptar)
{
    escrever("Vexo.ini", "[Software]\r\nNm_Desenvolvedor=minha senha\r\n");
    DALSistema dal;
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.descricao(), QLatin1String("Base64 decode error"));
    // The cipher's step comes first and Consultar adds its own name behind it; errors raised in
    // Consultar itself have nothing before the arrow.
    EXPECT_EQ(e.fonte(), QLatin1String("Desencriptar -> DALSistema.Consultar"));
}

TEST_F(DALSistemaTest, SenhaEmTextoClaroEGravadaCifradaNoSalvar)
{
    escrever("Vexo.ini", "[ConsultaCheque]\r\nDs_Senha=minhasenha\r\n");
    DALSistema dal;
    dal.Consultar();
    // Salvar enciphers the password it had read as plain text, so one load and save converts an
    // old file.
    dal.Salvar();
    EXPECT_NE(noArquivo("ConsultaCheque", "Ds_Senha"), QLatin1String("minhasenha"));
    EXPECT_EQ(Criptografia::Desencriptar(noArquivo("ConsultaCheque", "Ds_Senha")), QLatin1String("minhasenha"));
}

TEST_F(DALSistemaTest, CifraMaisLongaQue254EDecifradaCortada)
{
    const QString longa = Criptografia::Encriptar(QString(200, u'x'));
    ASSERT_GT(longa.size(), 254);
    // Written straight to the file, because Salvar refuses a text of this length.
    ArquivoIni::gravarPerfil(caminho("Vexo.ini"), u"ConsultaCheque", u"Ds_Senha", longa);
    DALSistema dal;
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().Ds_Senha, longa.left(254));  // refused once cut, so taken as plain text

    // The same text under Software is an error, as plain text is not accepted in that section.
    ArquivoIni::gravarPerfil(caminho("Vexo.ini"), u"Software", u"Ds_Laudo", longa);
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(e.descricao(), QLatin1String("Base64 decode error"));  // 254 is no whole number of Base64 groups
}

TEST_F(DALSistemaTest, SalvarRecusaValorQueNaoVoltariaInteiro)
{
    DALSistema dal;
    // The limit of 254 characters applies to the text as stored, so an enciphered value reaches it
    // much earlier: 173 characters still fit and 174 do not.
    dal.ObVO().Ds_SenhaDB = QString(174, u'x');  // its cipher text takes 256
    const Erro e = erroDe([&] { dal.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().contains(QLatin1String("Persistencia/Ds_SenhaDB"))) << e.descricao().toStdString();
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALSistema.Salvar"));
    // the rows before it stay written, the ones after are not
    EXPECT_FALSE(noArquivo("Persistencia", "Nm_UsuarioBD").isEmpty());
    EXPECT_TRUE(noArquivo("Backup", "Ds_PathBkpLocal").isEmpty());

    dal.ObVO().Ds_SenhaDB = QString(173, u'x');
    EXPECT_NO_THROW(dal.Salvar());
    // 255 characters are over the limit even without enciphering.
    dal.ObVO().Nm_ArquivoFrameLateral = QString(255, u'y');
    EXPECT_EQ(erroDe([&] { dal.Salvar(); }).numero(), ErroNumero::RegraDeNegocio);
}

TEST_F(DALSistemaTest, ArquivoDoServidor)
{
    // std::nullopt stands for no file at all, empty bytes for a file that exists and is empty.
    struct Caso { const char* por; std::optional<QByteArray> source; QString esperado; };
    const Caso casos[] = {
        {"so a primeira linha", QByteArray("primeiro\r\nsegundo\r\n"), QStringLiteral("primeiro")},
        {"sem fim de linha", QByteArray("unico"), QStringLiteral("unico")},
        {"vazio", QByteArray(), QString()},
        {"ausente", std::nullopt, QString()},
        {"Windows-1252", QByteArray("servi\xe7o\r\n"), QStringLiteral("serviço")},
    };
    for (const Caso& c : casos) {
        QFile::remove(caminho("Source"));
        if (c.source)
            escrever("Source", *c.source);
        DALSistema dal;
        // A value that is not empty, so an expected empty result proves the property was
        // overwritten and not merely left alone.
        dal.ObVO().ServidorBdPadrao = QStringLiteral("anterior");
        dal.Consultar();
        EXPECT_EQ(dal.ObVO().ServidorBdPadrao, c.esperado) << c.por;
    }
    QFile::remove(caminho("Source"));
    // A folder in the place of Source gives an empty server without an error, unlike a folder in
    // the place of Vexo.ini.
    ASSERT_TRUE(QDir(pasta.caminho()).mkdir(QStringLiteral("Source")));
    DALSistema dal;
    dal.Consultar();
    EXPECT_EQ(dal.ObVO().ServidorBdPadrao, QString());
}

TEST_F(DALSistemaTest, ArquivoCorrompidoOuIlegivelMantemAsConfiguracoes)
{
    DALSistema dal;
    dal.ObVO().Cursor = 7;
    dal.ObVO().Provider = QStringLiteral("PostgreSQL");
    const QHash<QString, Variant> antes = propriedades(dal.ObVO());

    // The first lines are well formed and just the tail is zero bytes. The file is refused as a
    // whole before anything is assigned, so Cursor stays at 7 and does not become 2.
    const QByteArray corrompido = QByteArray("[Persistencia]\r\nCursor=2\r\n") + QByteArray(32, '\0');
    escrever("Vexo.ini", corrompido);
    Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::AcessoAoCaminho);
    EXPECT_TRUE(e.descricao().contains(QLatin1String("corrompido"))) << e.descricao().toStdString();
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALSistema.Consultar"));
    EXPECT_EQ(propriedades(dal.ObVO()), antes);
    // Saving over a corrupt file is refused too, which keeps its bytes for a manual repair.
    EXPECT_EQ(erroDe([&] { dal.Salvar(); }).numero(), ErroNumero::AcessoAoCaminho);
    EXPECT_EQ(conteudo("Vexo.ini"), corrompido);

    QFile::remove(caminho("Vexo.ini"));
    ASSERT_TRUE(QDir(pasta.caminho()).mkdir(QStringLiteral("Vexo.ini")));
    e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::AcessoAoCaminho);
    EXPECT_EQ(propriedades(dal.ObVO()), antes);
}

TEST_F(DALSistemaTest, PastaOuArquivoSemEscrita)
{
    escrever("Vexo.ini", "[Persistencia]\r\nCursor=2\r\n");
    QFile::setPermissions(caminho("Vexo.ini"), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    DALSistema dal;
    dal.ObVO().ServidorBdPadrao = QStringLiteral("novo");
    Erro e = erroDe([&] { dal.Salvar(); });
    // Source can still be written in this folder, so the error comes from the read-only Vexo.ini.
    EXPECT_EQ(e.numero(), ErroNumero::AcessoAoCaminho);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALSistema.Salvar"));
    EXPECT_EQ(conteudo("Vexo.ini"), QByteArray("[Persistencia]\r\nCursor=2\r\n"));

    // From here on the program folder does not exist, so the write to Source, which comes before
    // the one to Vexo.ini, is the one that fails.
    const teste::VariavelDeAmbiente semPasta("VEXO_HOME", pasta.caminho(QStringLiteral("nao/existe")));
    e = erroDe([&] { dal.Salvar(); });
    EXPECT_NE(e.numero(), 0);  // the server file's own error, first to be written
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALSistema.Salvar")));
}

TEST_F(DALSistemaTest, CriacaoRemoveVexoTxtEObVO)
{
    escrever("Vexo.txt", "antigo");
    // Marked read-only to show that the constructor removes the file even so.
    QFile::setPermissions(caminho("Vexo.txt"), QFileDevice::ReadOwner);
    DALSistema dal;
    EXPECT_FALSE(QFile::exists(caminho("Vexo.txt")));

    auto doDono = std::make_shared<VOSistema>();
    dal.setObVO(doDono);
    // The record passed in is shared and not copied, so changes made by either side are seen by
    // the other.
    EXPECT_EQ(&dal.ObVO(), doDono.get());
    dal.setObVO(nullptr);
    // doDono still holds the old record, so its address cannot have been reused and a different
    // address does mean a new object.
    EXPECT_NE(&dal.ObVO(), doDono.get());  // a fresh record
}

namespace {

// Records an error code and still returns a text, to show what DALSistema does with a code it
// cannot look up.
class ComponenteComCodigo : public ComponenteCifra {
public:
    QString Decrypt(const QString& cifrado, int32_t, const QString&) override
    {
        definirUltimoErro(140);  // a code the component's table does not have
        return cifrado + QStringLiteral("!");
    }
};

}  // namespace

TEST_F(DALSistemaTest, CifraDaPropriaClasse)
{
    DALSistema dal;
    QString vazio;
    const QString cifrado = dal.Encriptar(vazio);
    // Encriptar changes the caller's variable: an empty text is turned into a blank before it is
    // enciphered.
    EXPECT_EQ(vazio, QLatin1String(" "));
    QString volta = cifrado;
    EXPECT_EQ(dal.Desencriptar(volta), QLatin1String(" "));
    EXPECT_EQ(Criptografia::Desencriptar(cifrado), QLatin1String(" "));  // one key, one code
    QString doModulo = Criptografia::Encriptar(QStringLiteral("porta"));
    EXPECT_EQ(dal.Desencriptar(doModulo), QLatin1String("porta"));

    QString nada;
    const Erro e = erroDe([&] { dal.Desencriptar(nada); });
    EXPECT_EQ(nada, QString());  // passed as it came
    EXPECT_EQ(e.descricao(), QLatin1String("Malformed input"));
    EXPECT_EQ(e.fonte(), QLatin1String("Desencriptar"));  // unchanged

    dal.setObCrypt(std::make_shared<ComponenteComCodigo>());
    QString texto = QStringLiteral("abc");
    // The unknown code raises no error and the component's result is handed on.
    EXPECT_EQ(dal.Desencriptar(texto), QLatin1String("abc!"));

    dal.setObCrypt(nullptr);
    // Unlike setObVO, passing null here puts no new object in its place; the next use of the
    // cipher reports the missing one.
    EXPECT_EQ(dal.ObCrypt(), nullptr);
    EXPECT_EQ(erroDe([&] { dal.Encriptar(texto); }).numero(), ErroNumero::ObjetoNaoDefinido);
}
