#include "ClientesEVeiculos.h"

#include "../AndamentoGravado.h"
#include "BOCartao.h"
#include "BOCliente.h"
#include "Cp1252.h"
#include "ErroLancado.h"
#include "VOCartao.h"
#include "VOCliente.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A progress window whose calls outlive it.
class AndamentoGuardado : public AndamentoGravado {
public:
    explicit AndamentoGuardado(QStringList& destino) : m_destino(destino) {}
    ~AndamentoGuardado() override { m_destino = chamadas; }

private:
    QStringList& m_destino;
};

// One CALU line: type at 1, number at 2-6, holder at 7-46, CPF/CNPJ at
// 161-178, IE/RG at 179-196, in Windows-1252.
QByteArray linha(const char* tipo, const char* numero, const char* nome, const char* documento = "",
                 const char* registro = "")
{
    const auto campo = [](const char* texto, int largura) {
        return Cp1252::codificar(QString::fromUtf8(texto)).leftJustified(largura, ' ', true);
    };
    return campo(tipo, 1) + campo(numero, 5) + campo(nome, 40) + QByteArray(114, ' ') + campo(documento, 18)
           + campo(registro, 18);
}

// The line with the byte at 0-based position `posicao` replaced.
QByteArray comByte(QByteArray linha, int posicao, unsigned char byte)
{
    linha[posicao] = static_cast<char>(byte);
    return linha;
}

QByteArray emLinhas(std::initializer_list<QByteArray> partes)
{
    QByteArray arquivo;
    for (const QByteArray& p : partes)
        arquivo += p + "\r\n";
    return arquivo;
}

// Customer 40 imports: card types 2 and 7 are linked to him, 1, 3 and 4 to
// customer 41, 5 to customer 42. Card 2/500 was stored for customer 41.
class CartoesDoClienteTest : public ClientesEVeiculos {
protected:
    void preparar() override
    {
        ClientesEVeiculos::preparar();
        cliente(40, "TRANSPORTES ALFA", "11111111111180");
        cliente(41, "TRANSPORTES BETA", "22222222222280");
        cliente(42, "TRANSPORTES GAMA", "33333333333380");
        for (const auto& [tipo, dono] : {std::pair{1, 41}, {2, 40}, {3, 41}, {4, 41}, {5, 42}, {7, 40}}) {
            executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (%1, 'TIPO %1')")
                         .arg(tipo));
            executar(QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria, "
                                    "No_Estabelecimento, No_ProcedimentoAutorizacao) VALUES (%1, %2, 1, 1, 1)")
                         .arg(tipo)
                         .arg(dono));
        }
        bo.setObBOSistema(&sistema);
        bo.ObVO().Cd_PessoaUsuaria = 1;
        bo.ObVO().setCd_Cliente(40);
        m_fabricaAnterior = Andamento::instalar([this] {
            ++janelas;
            return std::make_unique<AndamentoGuardado>(chamadas);
        });
    }
    void TearDown() override
    {
        if (!IsSkipped())
            Andamento::instalar(m_fabricaAnterior);
        ClientesEVeiculos::TearDown();
    }

    QString arquivo(const QByteArray& bytes)
    {
        const QString caminho = m_pasta.filePath(QStringLiteral("cartoes.txt"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return caminho;
    }
    void recomecarCartoes()
    {
        executar(QStringLiteral("DELETE FROM Cartao"));
        executar(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, "
                                "Cd_Cliente) VALUES (1, 2, 500, 'ANTIGO', 41)"));
    }
    // Every stored card as "type/number customer name|CPF-CNPJ|IE-RG|person
    // type", a Null shown as empty.
    QStringList cartoes()
    {
        return linhas(QStringLiteral("SELECT * FROM Cartao ORDER BY Cd_TipoCartao, Cd_Cartao"), [](db::Recordset& rs) {
            const auto campo = [&](const char* nome) {
                const Variant v = rs.valor(QLatin1String(nome));
                return v.ehNull() ? QString() : v.paraString();
            };
            return QStringLiteral("%1/%2 %3 %4|%5|%6|%7")
                .arg(campo("Cd_TipoCartao"), campo("Cd_Cartao"), campo("Cd_Cliente"), campo("Nm_Pessoa"),
                     campo("Cd_CnpjCpf"), campo("Cd_IEstRg"), campo("No_TipoPessoa"));
        });
    }

    BOCliente bo;
    int janelas = 0;
    QStringList chamadas;

private:
    QTemporaryDir m_pasta;
    Andamento::Fabrica m_fabricaAnterior;
};

const QString antigo = QStringLiteral("2/500 41 ANTIGO|||");

// Files of customer 40 as the station receives them: what each stores, and
// where a failing one stops (the cards before it kept, the line named).
TEST_F(CartoesDoClienteTest, ImportacaoPorArquivo)
{
    const QString linhaDoArquivo = QStringLiteral("\rLinha do arquivo: ");
    const struct {
        const char* caso;
        QByteArray bytes;
        int32_t erro;
        QString fimDoErro;
        QStringList esperados;
    } casos[] = {
        {"tipos dele e de outro",
         emLinhas({linha("2", "00123", "JOÃO DA SILVA", "123.456.789-01", "MG-12.345.678"), linha("1", "00001", "DE OUTRO"),
                 linha("7", "  7  ", "  SETE  "), linha("7", "2.5", "\tDOIS"), linha("7", "3.5", "QUATRO"),
                 linha("7", "+9", "NOVE"), linha("7", "1-2", "UM"), linha("2", "12 34", "CONCEIÇÃO LTDA", "11.222.333/0001-81", "ISENTO"),
                 linha("2", "00500", "NOVO DONO"), linha("2", "00123", "JOÃO ATUALIZADO", "123.456.789-01")}),
         0,
         {},
         {QStringLiteral("2/123 40 JOÃO ATUALIZADO|123.456.789-01||1"), QStringLiteral("2/500 40 NOVO DONO|||1"),
          QStringLiteral("2/1234 40 CONCEIÇÃO LTDA|11.222.333/0001-81|ISENTO|2"), QStringLiteral("7/1 40 UM|||1"),
          QStringLiteral("7/2 40 \tDOIS|||1"), QStringLiteral("7/4 40 QUATRO|||1"), QStringLiteral("7/7 40 SETE|||1"),
          QStringLiteral("7/9 40 NOVE|||1")}},
        {"número só de letras",
         emLinhas({linha("2", "00010", "A"), linha("2", "ABCDE", "B"), linha("2", "00011", "C")}),
         ErroNumero::Validacao,
         QStringLiteral(") É obrigatório informar o código do cartão.") + linhaDoArquivo + QStringLiteral("2"),
         {QStringLiteral("2/10 40 A|||1"), antigo}},
        {"linha vazia",
         emLinhas({linha("2", "00010", "A"), "", linha("2", "00011", "C")}),
         ErroNumero::Validacao,
         linhaDoArquivo + QStringLiteral("2"),
         {QStringLiteral("2/10 40 A|||1"), antigo}},
        {"LF sozinho não termina a linha",
         linha("2", "00010", "A") + "\n" + linha("2", "00011", "B") + "\n",
         0,
         {},
         {QStringLiteral("2/10 40 A|||1"), antigo}},
        {"CR sozinho termina a linha, CR LF no fim nada mais",
         linha("2", "00010", "A") + "\r" + linha("2", "00011", "B") + "\r\n",
         0,
         {},
         {QStringLiteral("2/10 40 A|||1"), QStringLiteral("2/11 40 B|||1"), antigo}},
        {"linha curta", "200020FULANO DE TAL", 0, {}, {QStringLiteral("2/20 40 FULANO DE TAL|||1"), antigo}},
        {"byte indefinido",
         emLinhas({linha("2", "00010", "A"), comByte(linha("2", "00011", "B"), 7, 0x81), linha("2", "00012", "C")}),
         ErroNumero::RegraDeNegocio,
         QStringLiteral("Caractere inválido no arquivo.") + linhaDoArquivo + QStringLiteral("2"),
         {QStringLiteral("2/10 40 A|||1"), antigo}},
        {"NUL",
         emLinhas({linha("2", "00010", "A"), comByte(linha("2", "00011", "B"), 195, 0x00), linha("2", "00012", "C")}),
         ErroNumero::RegraDeNegocio,
         QStringLiteral("Caractere inválido no arquivo.") + linhaDoArquivo + QStringLiteral("2"),
         {QStringLiteral("2/10 40 A|||1"), antigo}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        recomecarCartoes();
        const QString caminho = arquivo(caso.bytes);
        if (caso.erro == 0) {
            EXPECT_TRUE(bo.ImportarCartoesCliente(caminho, TipoLayOutCALU));
        } else {
            const Erro e = teste::erroDe([&] { bo.ImportarCartoesCliente(caminho, TipoLayOutCALU); });
            EXPECT_EQ(e.numero(), caso.erro);
            EXPECT_TRUE(e.descricao().endsWith(caso.fimDoErro)) << e.descricao().toStdString();
            EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCliente.ImportarCartoesCALU -> "
                                                          "BOCliente.ImportarCartoesCliente")))
                << e.fonte().toStdString();
        }
        EXPECT_EQ(cartoes(), caso.esperados);
        EXPECT_FALSE(chamadas.isEmpty() || chamadas.last() != QStringLiteral("Hide")) << "the window is closed";
    }
}

// The refusals before any file is read, and a missing file.
TEST_F(CartoesDoClienteTest, RecusasAntesDoArquivo)
{
    recomecarCartoes();
    const QString existente = arquivo(emLinhas({linha("2", "00010", "A")}));
    const QString ausente = existente + QStringLiteral(".ausente");
    const struct {
        int32_t cliente;
        TipoLayOutArqImpConvCartCliente layout;
        QString caminho;
        QString recusa;
    } casos[] = {
        {40, TipoLayOutNENHUM, existente, QStringLiteral("Não foi configurado o tipo de cartão utilizado por esse cliente")},
        {42, TipoLayOutCALU, existente, QStringLiteral("Esse tipo de cartão não está configurado para este cliente")},
        {42, TipoLayOutCALU, ausente, QStringLiteral("Esse tipo de cartão não está configurado para este cliente")},
        {0, TipoLayOutCALU, existente, QStringLiteral("Esse tipo de cartão não está configurado para este cliente")},
        {40, TipoLayOutCALU, ausente, {}},
        {40, TipoLayOutCALU, QString(), {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "cliente " << caso.cliente << " " << caso.caminho.toStdString());
        bo.ObVO().setCd_Cliente(caso.cliente);
        if (caso.recusa.isEmpty()) {
            EXPECT_TRUE(bo.ImportarCartoesCliente(caso.caminho, caso.layout));
        } else {
            const Erro e = teste::erroDe([&] { bo.ImportarCartoesCliente(caso.caminho, caso.layout); });
            EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
            EXPECT_EQ(e.descricao(), caso.recusa);
        }
        EXPECT_EQ(janelas, 0);
        EXPECT_EQ(cartoes(), QStringList{antigo});
    }
}

// A 1,000-byte file of five 200-byte lines, the second of another
// customer's type: before the third line is read the window shows block 4
// (400 bytes read) of 7.8 and the two lines done.
TEST_F(CartoesDoClienteTest, AndamentoDaImportacao)
{
    QByteArray bytes;
    for (const char* tipo : {"2", "1", "2", "2", "2"})
        bytes += linha(tipo, QByteArray::number(int(bytes.size()) + 1).constData(), "X") + "  \r\n";
    ASSERT_EQ(bytes.size(), 1000);
    EXPECT_TRUE(bo.ImportarCartoesCliente(arquivo(bytes), TipoLayOutCALU));
    EXPECT_EQ(janelas, 1);
    const QStringList inicio = chamadas.mid(0, 5);
    EXPECT_EQ(inicio, (QStringList{QStringLiteral("Caption=Importação de cartões"), QStringLiteral("Play"),
                                   QStringLiteral("Refresh"), QStringLiteral("Show"),
                                   QStringLiteral("Progresso.Max=7.8125")}));
    const qsizetype terceira = chamadas.indexOf(QStringLiteral("Progresso.Value=4"));
    ASSERT_GE(terceira, 0) << chamadas.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(chamadas.mid(terceira, 4),
              (QStringList{QStringLiteral("Progresso.Value=4"),
                           QStringLiteral("Acao=Importando cartões, Bytes processados:4 de 8\rCartões Processados:1, "
                                          "Cartões Ignorados:1"),
                           QStringLiteral("Percentual.Caption=51,2 %"), QStringLiteral("Refresh")}));
    EXPECT_EQ(chamadas.last(), QStringLiteral("Hide"));
    EXPECT_EQ(cartoes().size(), 4);
}

// The screen's connection reaches 180 s while the import runs: the card
// about to be saved is refused, those before it stay.
TEST_F(CartoesDoClienteTest, ConexaoAbertaHaMuitoTempoParaAntesDoProximoCartao)
{
    recomecarCartoes();
    int cedeu = 0;
    relogio.aoCeder = [&] {
        // Before the open, then once before each line: the fourth is line 3's.
        if (++cedeu == 4)
            relogio.avancar(180 * 1000);
    };
    const QString caminho =
        arquivo(emLinhas({linha("2", "00010", "A"), linha("2", "00011", "B"), linha("2", "00012", "C")}));
    const Erro e = teste::erroDe([&] { bo.ImportarCartoesCliente(caminho, TipoLayOutCALU); });
    relogio.aoCeder = nullptr;
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Conexão aberta a mais de 180 segundos."))) << e.descricao().toStdString();
    EXPECT_TRUE(e.descricao().endsWith(QStringLiteral("\rLinha do arquivo: 3"))) << e.descricao().toStdString();
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_EQ(cartoes(), (QStringList{QStringLiteral("2/10 40 A|||1"), QStringLiteral("2/11 40 B|||1"), antigo}));
}

// The card's customer follows Cd_Cliente and the user company, with his
// credit figures; one that names no customer is read again at every access.
TEST_F(CartoesDoClienteTest, ClienteDoCartao)
{
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "No_SituacaoPagamento, Dt_VencPro, Vl_Saldo) VALUES (1, 1, 40, 1, %1, 75)")
                 .arg(data(1)));
    BOCartao cartao;
    cartao.setObBOSistema(&sistema);
    EXPECT_EQ(cartao.ObBOCliente().ObBOSistema(), &sistema);
    cartao.ObVO().Cd_Cliente = 40;
    EXPECT_EQ(cartao.ObBOCliente().ObVO().Nm_Pessoa, QStringLiteral("TRANSPORTES ALFA"));
    EXPECT_EQ(cartao.ObBOCliente().ObVO().Vl_AcumuloFaturado, dinheiro("75"));

    cartao.ObVO().Cd_Cliente = 43;
    EXPECT_EQ(cartao.ObBOCliente().ObVO().Cd_Cliente(), 0);
    cliente(43, "NOVO", "44444444444480");
    EXPECT_EQ(cartao.ObBOCliente().ObVO().Nm_Pessoa, QStringLiteral("NOVO")) << "read again once it exists";
}

}  // namespace
