#include "CadastroDePessoas.h"

#include "BOBairro.h"
#include "BOCliente.h"
#include "BOLogradouro.h"
#include "ErroLancado.h"
#include "VOBairro.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOLogradouro.h"

#include <functional>

namespace {

using teste::erroDe;

// A person of Santos with a valid CPF and nothing else: what the point of
// sale's quick form writes. Payment terms 5 of company 1 are registered.
class ValidacaoDoClienteTest : public CadastroDePessoas {
public:
    void preparar() override
    {
        CadastroDePessoas::preparar();
        executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag) VALUES (1, 5)"));
        cliente.setObBOSistema(&sistema);
        novoCliente();
    }
    void novoCliente()
    {
        VOCliente& vo = cliente.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_Pessoa = QStringLiteral("ANA");
        vo.No_TipoPessoa = 1;
        vo.Cd_CgcCpf = QStringLiteral("111.444.777-35");
        vo.Cd_UF = 35;
        vo.Cd_Cidade = 10;
    }

    // A company of Santos.
    void empresa(const QString& cnpj, const QString& inscricao)
    {
        VOCliente& vo = cliente.ObVO();
        vo.No_TipoPessoa = 2;
        vo.Cd_CgcCpf = cnpj;
        vo.Cd_IEstRg = inscricao;
    }
    // The main address complete, with a cheque allowed (a payment permission).
    void comEnderecoEPermissao()
    {
        VOCliente& vo = cliente.ObVO();
        vo.setCd_Logradouro(1000);
        vo.setCd_Bairro(100);
        vo.Cd_Ep = QStringLiteral("11060-000");
        vo.Fl_ChequeEmissao = 1;
    }

protected:
    // The validation's description; empty when it passes.
    QString falhas(Tp_EdicaoEnum tipo = Tp_EdicaoInclusao)
    {
        try {
            EXPECT_TRUE(cliente.Validar(tipo));
            return {};
        } catch (const Erro& e) {
            EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
            EXPECT_EQ(e.fonte(), QStringLiteral("BOCliente.Validar -> BOCliente.Validar"));
            return e.descricao();
        }
    }

    BOCliente cliente;
};

QString uma(const char* texto)
{
    return QStringLiteral("Erro:\r01") + QString::fromUtf8(texto) + QLatin1Char('.');
}

TEST_F(ValidacaoDoClienteTest, CadaRegraComSeuTexto)
{
    const struct {
        const char* caso;
        std::function<void(ValidacaoDoClienteTest&, VOCliente&)> mudar;
        QString descricao;
    } casos[] = {
        {"valido", [](auto&, VOCliente&) {}, QString()},
        {"sem nome", [](auto&, VOCliente& vo) { vo.Nm_Pessoa = QStringLiteral("   "); },
         uma(") É obrigatório informar o nome do cliente")},
        {"cpf com digito errado", [](auto&, VOCliente& vo) { vo.Cd_CgcCpf = QStringLiteral("111.444.777-36"); },
         uma(") CPF inválido")},
        {"cnpj com digito errado",
         [](auto& t, VOCliente&) { t.empresa(QStringLiteral("11.222.333/0001-82"), QStringLiteral("ISENTO")); },
         uma(") CNPJ inválido")},
        {"cnpj sem numero", [](auto& t, VOCliente&) { t.empresa(QString(), QStringLiteral("ISENTO")); },
         uma(") CNPJ não informado")},
        {"tipo fora da lista", [](auto&, VOCliente& vo) { vo.No_TipoPessoa = 3; },
         uma(") É obrigatório informar o tipo de cliente")},
        {"sem tipo e sem cpf vira pessoa sem cpf",
         [](auto&, VOCliente& vo) {
             vo.No_TipoPessoa = 0;
             vo.Cd_CgcCpf = QStringLiteral("..-");
         },
         QStringLiteral("Erros:\r01) É obrigatório informar o tipo de cliente,\r02) CPF não informado.")},
        {"taxas de 0 e 99 passam",
         [](auto&, VOCliente& vo) {
             vo.Tx_DesNf = Currency::deInteiro(99);
             vo.Tx_AcrNF = Currency();
         },
         QString()},
        {"taxas fora da faixa",
         [](auto&, VOCliente& vo) {
             vo.Tx_DesNf = Currency::deUnidades(990100);
             vo.Tx_DesPag = Currency::deUnidades(-1);
             vo.Tx_AcrPag = Currency::deInteiro(100);
             vo.Tx_AcrNF = Currency::deInteiro(-5);
         },
         QStringLiteral("Erros:\r01) Desconto na nota fiscal inválido, informe valor entre 0 e 99%,\r"
                        "02) Desconto no pagamento inválido, informe valor entre 0 e 99%,\r"
                        "03) Acrescimo no pagamento inválido, informe valor entre 0 e 99%,\r"
                        "04) Acrescimo na nota fiscal inválido, informe valor entre 0 e 99%.")},
        {"condicao de pagamento cadastrada", [](auto&, VOCliente& vo) { vo.setCd_Pag(5); }, QString()},
        {"condicao de pagamento nao cadastrada", [](auto&, VOCliente& vo) { vo.setCd_Pag(6); },
         uma(") O codigo de pagamento informado:6 não está cadastrado")},
        {"sem uf nem cidade",
         [](auto&, VOCliente& vo) {
             vo.Cd_UF = 0;
             vo.Cd_Cidade = 0;
         },
         QStringLiteral("Erros:\r01) Não foi informado a UF (Unidade da Federação),\r02) Não foi informado a cidade,\r"
                        "03) Não foi informado a UF de cobrança (Unidade da Federação),\r"
                        "04) Não foi informado a cidade de conbrança.")},
        {"rua e bairro de outra cidade",
         [](auto&, VOCliente& vo) {
             vo.setCd_Logradouro(2000);
             vo.setCd_Bairro(200);
         },
         QStringLiteral("Erros:\r01) O logradouro não está localizado na cidade informada,\r"
                        "02) O bairro não está localizado na cidade informada,\r"
                        "03) O logradouro de cobrança não está localizado na cidade informada,\r"
                        "04) O bairro de cobrança não está localizado na cidade informada.")},
        {"rua que nao existe", [](auto&, VOCliente& vo) { vo.setCd_Logradouro(9999); },
         QStringLiteral("Erros:\r01) O logradouro não está localizado na cidade informada,\r"
                        "02) O logradouro de cobrança não está localizado na cidade informada.")},
        {"com permissao o endereco completo passa", [](auto& t, VOCliente&) { t.comEnderecoEPermissao(); }, QString()},
        {"cep de sete digitos com permissao",
         [](auto& t, VOCliente& vo) {
             t.comEnderecoEPermissao();
             vo.Cd_Ep = QStringLiteral("1106-000");
         },
         QStringLiteral("Erros:\r01) CEP inválido,\r02) CEP de cobrança inválido ,\r"
                        "03) Problemas com um ou mais campos relacionados ao endereço de cobrança, caso esse endereço "
                        "seja igual ao do faturamento, deixe de informar os campos: logradouro, bairro, cidade, UF e "
                        "CEP (de cobrança) que o sistema vai copiar esses dados do endereço de faturamento.")},
        {"cupom assinado sem mais nada",
         [](auto&, VOCliente& vo) {
             vo.Fl_CupomAssinado = 1;
             vo.No_RestricaoDeVenda = NaoDefinido;
         },
         QStringLiteral("Erros:\r01) É obrigatório informar a carteira,\r"
                        "02) Foi informado que o cliente pode assinar cupom, nesse caso é obrigatório informar o "
                        "codigo de pagamento,\r03) Não foi informado o logradouro,\r04) Não foi informado o bairro,\r"
                        "05) Não foi informado o CEP,\r06) Não foi informado o logradouro de cobrança,\r"
                        "07) Não foi informado o bairro de cobrança,\r08) Não foi informado o CEP de cobrança,\r"
                        "09) Não foi informado o critério de restrição de venda, que é definido no campo 'Permissão "
                        "de venda',\r10) Problemas com um ou mais campos relacionados ao endereço de cobrança, caso "
                        "esse endereço seja igual ao do faturamento, deixe de informar os campos: logradouro, bairro, "
                        "cidade, UF e CEP (de cobrança) que o sistema vai copiar esses dados do endereço de "
                        "faturamento.")},
        {"cobranca so com cep nao e copiada", [](auto&, VOCliente& vo) { vo.Cd_EpCob = QStringLiteral("11060-000"); },
         QStringLiteral("Erros:\r01) Não foi informado a UF de cobrança (Unidade da Federação),\r"
                        "02) Não foi informado a cidade de conbrança.")},
        {"bairro de cobranca de outra cidade com permissao",
         [](auto& t, VOCliente& vo) {
             t.comEnderecoEPermissao();
             vo.Cd_UFCob = 33;
             vo.Cd_CidadeCob = 20;
             vo.setCd_LogradouroCob(2000);
             vo.setCd_BairroCob(100);
             vo.Cd_EpCob = QStringLiteral("24220-000");
         },
         QStringLiteral("Erros:\r01) O bairro de cobrança não está localizado na cidade informada,\r"
                        "02) Problemas com um ou mais campos relacionados ao endereço de cobrança, caso esse endereço "
                        "seja igual ao do faturamento, deixe de informar os campos: logradouro, bairro, cidade, UF e "
                        "CEP (de cobrança) que o sistema vai copiar esses dados do endereço de faturamento.")},
        {"so a uf de cobranca falta com permissao",
         [](auto& t, VOCliente& vo) {
             t.comEnderecoEPermissao();
             vo.Cd_CidadeCob = 10;
             vo.setCd_LogradouroCob(1000);
             vo.setCd_BairroCob(100);
             vo.Cd_EpCob = QStringLiteral("11060-000");
         },
         uma(") Não foi informado a UF de cobrança (Unidade da Federação)")},
        {"inscricao estadual valida",
         [](auto& t, VOCliente&) { t.empresa(QStringLiteral("11.222.333/0001-81"), QStringLiteral("110.042.490.114")); },
         QString()},
        {"inscricao estadual inconsistente",
         [](auto& t, VOCliente&) { t.empresa(QStringLiteral("11.222.333/0001-81"), QStringLiteral("110.042.490.115")); },
         uma(") A Inscrição estadual não foi informada, ou está inconsistente")},
        {"isenta em minusculas nao e isencao",
         [](auto& t, VOCliente&) { t.empresa(QStringLiteral("11.222.333/0001-81"), QStringLiteral("isenta")); },
         uma(") A Inscrição estadual não foi informada, ou está inconsistente")},
        {"empresa de cidade que nao existe",
         [](auto& t, VOCliente& vo) {
             t.empresa(QStringLiteral("11.222.333/0001-81"), QStringLiteral("110042490114"));
             vo.Cd_Cidade = 77;
         },
         uma(") A Inscrição estadual não foi informada, ou está inconsistente")},
        {"campo extra sem descricao", [](auto&, VOCliente& vo) { vo.Fl_DigCampoExtraCF = static_cast<DigitarCampoExtraEnum>(1); },
         uma(") Foi informado que o cliente exige a digitação do campo extra mas não foi digitado a descrição do "
             "campo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCliente();
        c.mudar(*this, cliente.ObVO());
        EXPECT_EQ(falhas(), c.descricao);
    }
}

// Without a code an insert still passes the key rule, since it draws one,
// when the company takes customers without a CPF; an update does not.
TEST_F(ValidacaoDoClienteTest, SemCodigoNemCpf)
{
    cliente.ObVO().Cd_CgcCpf.clear();
    sistema.ObBOEmpresaUsuaria().ObVO().Ic_AceitarClienteSemCpfOuCnpj = true;
    EXPECT_EQ(falhas(Tp_EdicaoInclusao), QString());
    EXPECT_EQ(falhas(Tp_EdicaoAlteracao), uma(") É obrigatório informar o código do cliente"));
    sistema.ObBOEmpresaUsuaria().ObVO().Ic_AceitarClienteSemCpfOuCnpj = false;
    EXPECT_EQ(falhas(Tp_EdicaoInclusao), uma(") CPF não informado"));
}

// A query or a delete looks at the company and the key only.
TEST_F(ValidacaoDoClienteTest, ConsultaEExclusaoSoAsChaves)
{
    VOCliente& vo = cliente.ObVO();
    vo.Nm_Pessoa.clear();
    vo.Cd_UF = 0;
    vo.Cd_CgcCpf = QStringLiteral("1");
    for (Tp_EdicaoEnum tipo : {Tp_EdicaoConsulta, Tp_EdicaoExclusao})
        EXPECT_EQ(falhas(tipo), QString()) << tipo;
    EXPECT_NE(falhas(Tp_EdicaoOmitido), QString());
}

// What the validation leaves in the record: the person type chosen, the
// billing address copied from the main one, the registration trimmed and
// "ISENTA" written as "ISENTO" for a company only.
TEST_F(ValidacaoDoClienteTest, OQueAValidacaoCompletaNoRegistro)
{
    VOCliente& vo = cliente.ObVO();
    comEnderecoEPermissao();
    vo.No_Imovel = 12;
    vo.Ds_Complemento = QStringLiteral("SALA 2");
    vo.No_TipoPessoa = 0;
    vo.Cd_IEstRg = QStringLiteral(" ISENTA ");
    falhas();
    EXPECT_EQ(vo.No_TipoPessoa, 1);
    EXPECT_EQ(vo.Cd_IEstRg, QStringLiteral("ISENTA"));
    EXPECT_EQ(vo.Cd_UFCob, 35);
    EXPECT_EQ(vo.Cd_CidadeCob, 10);
    EXPECT_EQ(vo.Cd_LogradouroCob(), 1000);
    EXPECT_EQ(vo.Cd_BairroCob(), 100);
    EXPECT_EQ(vo.No_ImovelCob, 12);
    EXPECT_EQ(vo.Ds_ComplementoCob, QStringLiteral("SALA 2"));
    EXPECT_EQ(vo.Cd_EpCob, QStringLiteral("11060-000"));

    empresa(QStringLiteral("11.222.333/0001-81"), QStringLiteral(" ISENTA "));
    EXPECT_EQ(falhas(), QString());
    EXPECT_EQ(vo.Cd_IEstRg, QStringLiteral("ISENTO"));
}

// The billing district follows its own code; one that names no district
// leaves it empty and the main district as it was.
TEST_F(ValidacaoDoClienteTest, BairroDeCobrancaSegueOSeuCodigo)
{
    VOCliente& vo = cliente.ObVO();
    vo.setCd_Bairro(100);
    vo.setCd_BairroCob(200);
    EXPECT_EQ(cliente.ObBOBairroCob().ObVO().Nm_Bairro, QStringLiteral("Icaraí"));
    EXPECT_EQ(cliente.ObBOBairro().ObVO().Nm_Bairro, QStringLiteral("Gonzaga"));
    vo.setCd_BairroCob(999);
    EXPECT_EQ(cliente.ObBOBairroCob().ObVO().Nm_Bairro, QString());
    EXPECT_EQ(cliente.ObBOBairroCob().ObVO().Cd_Bairro, 0);
    EXPECT_EQ(cliente.ObBOBairro().ObVO().Nm_Bairro, QStringLiteral("Gonzaga"));
    vo.setCd_LogradouroCob(2000);
    EXPECT_EQ(cliente.ObBOLogradouroCob().ObVO().Cd_Cidade(), 20);
}

}  // namespace
