/*
 * Tests the person records behind suppliers and employees: a shared person row plus a row for each
 * role, under one code. Two tables of cases drive the validation rules, each case starting from a
 * complete record and changing a little of it. Further tests cover related objects that follow a
 * code, lookups by person or document, and inserts that draw codes from one sequence. Several
 * tests change tables with direct SQL behind the objects' backs, to tell a value kept in memory
 * from one read again.
 */
#include "CadastroDePessoas.h"

#include "../ValidacaoEsperada.h"
#include "BOBairro.h"
#include "BOCidade.h"
#include "BOFornecedor.h"
#include "BOFuncionario.h"
#include "BOLogradouro.h"
#include "BOUF.h"
#include "BOUsuario.h"
#include "ErroLancado.h"

#include <functional>

namespace {

using teste::erroDe;
using teste::esperarValidacao;

class PessoasTest : public CadastroDePessoas {
protected:
    void SetUp() override
    {
        CadastroDePessoas::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to
        // check for it and stop by itself.
        if (IsSkipped())
            return;
        funcionario.setObBOSistema(&sistema);
        fornecedor.setObBOSistema(&sistema);
    }

    // A person with a supplier row of company 1, straight into the tables.
    void fornecedorGravado(int32_t codigo, const char* nome, const char* documento)
    {
        // The two texts go into one arg call, which fills %2 and %3 in a single pass; chained
        // calls would also replace a percent marker that came in with the name.
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf, No_TipoPessoa) "
                                "VALUES (%1, '%2', '%3', 2)")
                     .arg(codigo)
                     .arg(QLatin1String(nome), QLatin1String(documento)));
        // The role row repeats the person's code: a supplier is the person of the same number,
        // seen within a company.
        executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, %1)").arg(codigo));
    }

    BOFuncionario funcionario;
    BOFornecedor fornecedor;
};

// These texts begin at the closing parenthesis, so whatever the message puts before it is not part
// of the constant.
const QString semEmpresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
const QString semFuncionario = QStringLiteral(") É obrigatório informar o código do funcionário");
const QString bairroForaDaCidade = QStringLiteral(") O bairro não está localizado na cidade informada");

TEST_F(PessoasTest, ValidarFuncionario)
{
    using namespace teste;
    // The returned function keeps only the pointer, not the text. That holds because every caller
    // passes a string literal, which lives as long as the program.
    const auto cep = [](const char* t) { return [t](VOFuncionario& v) { v.Cd_Ep = QLatin1String(t); }; };
    const struct {
        const char* caso;
        Tp_EdicaoEnum tipo;
        std::function<void(VOFuncionario&)> mudar;
        QStringList itens;
    } casos[] = {
        {"completo", Inclusao, [](VOFuncionario&) {}, {}},
        {"alterar sem codigo", Alteracao, [](VOFuncionario&) {}, {semFuncionario}},
        {"consulta so com as chaves", Consulta,
         [](VOFuncionario& v) {
             // Default empties the whole record, so with just the two keys set this case shows
             // that a query asks for nothing else.
             v.Default();
             v.Cd_PessoaUsuaria = 1;
             v.setCd_Funcionario(7);
         },
         {}},
        {"exclusao sem codigo", Exclusao, [](VOFuncionario&) {}, {semFuncionario}},
        {"sem empresa", Consulta, [](VOFuncionario& v) { v.Default(); }, {semEmpresa, semFuncionario}},
        {"vazio", Inclusao,
         [](VOFuncionario& v) {
             // All thirteen complaints come at once and in this order, so validation does not stop
             // at the first. The employee code is not among them, since an insert may draw it. An
             // absent district has its own text here, unlike a district of another city.
             v.Default();
             v.Cd_PessoaUsuaria = 1;
         },
         {") É obrigatório informar o nome do funcionário", ") CPF não informado",
          ") É obrigatório informar o sexo do funcionário", ") É obrigatório informar a filiação",
          ") É obrigatório informar a data de nascimento", ") É obrigatório informar a nacionalidade",
          ") É obrigatório informar a UF da naturalidade", ") É obrigatório informar a cidade da naturalidade",
          ") É obrigatório informar o estado civil do funcionário", ") É obrigatório informar a UF da residência",
          ") É obrigatório informar a cidade da residência", ") É obrigatório informar o logradouro da residência",
          ") Não foi informado o bairro da residência"}},
        {"nome em branco", Inclusao, [](VOFuncionario& v) { v.Nm_Pessoa = QStringLiteral("   "); },
         {") É obrigatório informar o nome do funcionário"}},
        {"cpf errado", Inclusao, [](VOFuncionario& v) { v.Cd_CgcCpf = QStringLiteral("123.456.789-00"); },
         {") CPF inválido"}},
        {"cpf sem digitos", Inclusao, [](VOFuncionario& v) { v.Cd_CgcCpf = QStringLiteral("...-"); },
         {") CPF não informado"}},
        {"casado sem conjuge", Inclusao,
         [](VOFuncionario& v) {
             // Civil status 2 makes the spouse's name compulsory, and a name of blanks counts as
             // none.
             v.Cd_TipoEstadoCivil = 2;
             v.Nm_Conjuge = QStringLiteral("  ");
         },
         {") É obrigatório informar o nome do conjuge"}},
        {"uf de nascimento zero", Inclusao, [](VOFuncionario& v) { v.Cd_UFNaturalidade = QStringLiteral("00"); },
         {") É obrigatório informar a UF da naturalidade"}},
        {"uf de nascimento em letras", Inclusao, [](VOFuncionario& v) { v.Cd_UFNaturalidade = QStringLiteral("SP"); },
         {") É obrigatório informar a UF da naturalidade"}},
        {"bairro de outra cidade", Alteracao,
         [](VOFuncionario& v) {
             // An update needs a code, so 7 is given to leave the district as the one thing wrong:
             // 200 exists but lies in another city.
             v.setCd_Funcionario(7);
             v.setCd_Bairro(200);
         },
         {bairroForaDaCidade}},
        {"bairro inexistente", Inclusao, [](VOFuncionario& v) { v.setCd_Bairro(999); }, {bairroForaDaCidade}},
        {"cep curto", Inclusao, cep("1234-567"), {") CEP inválido"}},
        {"cep em branco", Inclusao, cep("   "), {") CEP inválido"}},
        {"cep vazio", Inclusao, cep(""), {}},
        {"cep sem traco", Inclusao, cep("12345678"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The same record serves every case, so it is refilled first. Refilling also clears the
        // code: the delete case expects a missing code although the query case before it had set
        // 7.
        preencher(funcionario.ObVO(), QStringLiteral("Ana"));
        c.mudar(funcionario.ObVO());
        esperarValidacao(funcionario, "BOFuncionario", c.tipo, c.itens);
    }
}

TEST_F(PessoasTest, ValidarFornecedor)
{
    using namespace teste;
    const QString semLogradouro = QStringLiteral(") É obrigatório informar o logradouro");
    const QString logradouroForaDaCidade = QStringLiteral(") O logradouro não está localizado na cidade informada");
    const QString inscricaoRuim = QStringLiteral(") A Inscrição estadual não foi informada, ou está inconsistente");
    // Sets type and document together, because a CPF left under the company type would be refused
    // as an invalid CNPJ.
    const auto pessoaFisica = [](VOFornecedor& v) {
        v.No_TipoPessoa = 1;
        v.Cd_CgcCpf = QStringLiteral("123.456.789-09");
    };
    // Surrounding blanks are dropped and the exemption word is stored in one form: " ISENTA " and
    // " ISENTO " both end as ISENTO. Lower case is not recognised as the exemption and is refused
    // as a bad registration.
    const auto inscricao = [](const char* t) { return [t](VOFornecedor& v) { v.Cd_IEstRg = QLatin1String(t); }; };
    const struct {
        const char* caso;
        Tp_EdicaoEnum tipo;
        std::function<void(VOFornecedor&)> mudar;
        QStringList itens;
        uint8_t tipoDepois;
        const char* inscricaoDepois;
    } casos[] = {
        {"empresa completa", Inclusao, [](VOFornecedor&) {}, {}, 2, "110042490114"},
        {"pessoa fisica sem cpf", Inclusao,
         [](VOFornecedor& v) {
             // The district is cleared too, yet only the missing CPF is reported. With a document
             // present, the same gap does bring the district complaint, as later cases show.
             v.No_TipoPessoa = 1;
             v.Cd_CgcCpf.clear();
             v.setCd_Bairro(0);
         },
         {") CPF não informado"}, 1, "110042490114"},
        {"empresa sem cnpj nem endereco", Inclusao,
         [](VOFornecedor& v) {
             // A company may come without a CNPJ, and its address is then not checked either:
             // street 2000 belongs to another city and still passes.
             v.Cd_CgcCpf.clear();
             v.setCd_Logradouro(2000);
         },
         {}, 2, "110042490114"},
        {"tipo indefinido vira pessoa fisica", Inclusao,
         [&](VOFornecedor& v) {
             // With type 0 and a CPF, validation settles on type 1 and writes it back. The
             // registration is trimmed to 12.345 and accepted, since a natural person's is not
             // held to the state's format.
             pessoaFisica(v);
             v.No_TipoPessoa = 0;
             v.Cd_IEstRg = QStringLiteral(" 12.345 ");
         },
         {}, 1, "12.345"},
        {"tipo 3", Inclusao, [](VOFornecedor& v) { v.No_TipoPessoa = 3; },
         {") É obrigatório informar o tipo de fornecedor"}, 3, "110042490114"},
        {"empresa com cpf", Inclusao, [](VOFornecedor& v) { v.Cd_CgcCpf = QStringLiteral("123.456.789-09"); },
         {") CNPJ inválido"}, 2, "110042490114"},
        {"isento minusculo", Inclusao, inscricao("isento"), {inscricaoRuim}, 2, "isento"},
        {"isenta", Inclusao, inscricao(" ISENTA "), {}, 2, "ISENTO"},
        {"isento", Inclusao, inscricao(" ISENTO "), {}, 2, "ISENTO"},
        {"inscricao de outro estado", Inclusao,
         [](VOFornecedor& v) {
             // City, district and street agree with each other, so the address itself passes. What
             // fails is the registration number, which is left unchanged and does not suit the new
             // city's state.
             v.Cd_Cidade = 20;
             v.setCd_Bairro(200);
             v.setCd_Logradouro(2000);
         },
         {inscricaoRuim}, 2, "110042490114"},
        {"inscricao sem bairro", Inclusao, [](VOFornecedor& v) { v.setCd_Bairro(0); },
         {bairroForaDaCidade, inscricaoRuim}, 2, "110042490114"},
        {"documento sem bairro nem logradouro", Alteracao,
         [&](VOFornecedor& v) {
             // Type 1 raises no registration complaint even without a district, unlike the company
             // in the case before. Street code 0 is reported twice, once as missing and once as
             // outside the city.
             pessoaFisica(v);
             v.setCd_Fornecedor(7);
             v.setCd_Bairro(0);
             v.setCd_Logradouro(0);
         },
         {semLogradouro, bairroForaDaCidade, logradouroForaDaCidade}, 1, "110042490114"},
        {"sem uf nem cidade", Inclusao,
         [](VOFornecedor& v) {
             // No registration complaint here, although the state code is 0, while clearing the
             // district alone does cause one. The state used for that check is therefore reached
             // through the district and not through Cd_UF.
             v.Cd_UF = 0;
             v.Cd_Cidade = 0;
         },
         {") Não foi informado a UF (Unidade da Federação)", ") É obrigatório informar a cidade", bairroForaDaCidade,
          logradouroForaDaCidade},
         2, "110042490114"},
        {"consulta nao muda o registro", Consulta,
         [](VOFornecedor& v) {
             // A query must not tidy the record: type 0 and the blanks around ISENTA survive,
             // whereas the insert cases rewrite both.
             v.setCd_Fornecedor(7);
             v.No_TipoPessoa = 0;
             v.Cd_IEstRg = QStringLiteral(" ISENTA ");
         },
         {}, 0, " ISENTA "},
        {"exclusao sem codigo", Exclusao, [](VOFornecedor&) {},
         {QStringLiteral(") É obrigatório informar o código do fornecedor")}, 2, "110042490114"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        preencher(fornecedor.ObVO(), QStringLiteral("Distribuidora"));
        c.mudar(fornecedor.ObVO());
        esperarValidacao(fornecedor, "BOFornecedor", c.tipo, c.itens);
        // Compared after validating, because validation itself may rewrite these two fields.
        EXPECT_EQ(fornecedor.ObVO().No_TipoPessoa, c.tipoDepois);
        EXPECT_EQ(fornecedor.ObVO().Cd_IEstRg, QLatin1String(c.inscricaoDepois));
    }
}

// A related object found is read once per code; one not found is left empty
// and looked for again. Each getter's refresh reaches down the chain.
TEST_F(PessoasTest, RelacionadosSeguemOCodigo)
{
    fornecedor.ObVO().setCd_Bairro(100);
    // The reference is kept on purpose: later lines read through it to show that the object and
    // the chain from district to city to state are still the ones loaded here.
    BOBairro& bairro = fornecedor.ObBOBairro();
    EXPECT_EQ(bairro.ObVO().Nm_Bairro, QStringLiteral("Gonzaga"));
    EXPECT_EQ(bairro.ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF, QStringLiteral("SP"));

    executar(QStringLiteral("UPDATE Bairro SET Nm_Bairro = 'Renomeado' WHERE Cd_Bairro = 100"));
    executar(QStringLiteral("UPDATE UF SET Ds_SiglaUF = 'XX' WHERE Cd_UF = 35"));
    EXPECT_EQ(fornecedor.ObBOBairro().ObVO().Nm_Bairro, QStringLiteral("Gonzaga")) << "same code: not read again";
    EXPECT_EQ(bairro.ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF, QStringLiteral("SP"));

    // The related record stays at code 0 while the supplier still names street 3000. Adding the
    // row is then enough for the next access to find it, without setting the code again.
    fornecedor.ObVO().setCd_Logradouro(3000);
    EXPECT_EQ(fornecedor.ObBOLogradouro().ObVO().Cd_Logradouro, 0) << "no such street: an empty record";
    executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) "
                            "VALUES (3000, 'Rua Nova', 20)"));
    EXPECT_EQ(fornecedor.ObBOLogradouro().ObVO().Nm_Logradouro, QStringLiteral("Rua Nova"));
    EXPECT_EQ(fornecedor.ObBOLogradouro().ObBOCidade().ObBOUF().ObVO().Nm_UF, QStringLiteral("Rio de Janeiro"));

    fornecedor.ObVO().setCd_Bairro(0);
    EXPECT_EQ(fornecedor.ObBOBairro().ObVO().Nm_Bairro, QString()) << "code 0 empties it";
    // All these nested reads must leave the connection under the label it was opened with; a read
    // that took it over would show its own name here.
    EXPECT_EQ(sistema.ObVO().Nm_MetodoAbriuConexao, QStringLiteral("Tela"));
}

// A refresh that meets a real failure passes it on under its own label.
TEST_F(PessoasTest, FalhaDoBancoNaAtualizacaoChegaAoLeitor)
{
    // Without the table the read fails for a reason other than a missing row. A missing row just
    // empties the related record, so this is the kind of failure a getter has to let through. The
    // source lists the inner method first and the getter's refresh last.
    executar(QStringLiteral("DROP TABLE Logradouro"));
    funcionario.ObVO().setCd_Logradouro(1000);
    const Erro e = erroDe([&] { funcionario.ObBOLogradouro(); });
    EXPECT_NE(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("BOLogradouro.Consultar -> BOFuncionario.AtualizarLogradouro")))
        << e.fonte().toStdString();
}

TEST_F(PessoasTest, CidadeTrocaDeUF)
{
    BOCidade cidade;
    cidade.setObBOSistema(&sistema);
    EXPECT_EQ(cidade.ObBOUF().ObVO().Cd_UF(), 0);
    cidade.ObVO().setCd_UF(35);
    EXPECT_EQ(cidade.ObBOUF().ObVO().Nm_UF, QStringLiteral("São Paulo"));
    cidade.ObVO().setCd_UF(99);
    EXPECT_EQ(cidade.ObBOUF().ObVO().Ds_SiglaUF, QString()) << "no such state";
    // This object has no system object yet and names state 33 without having read it. Because the
    // city then asks for 35, the codes differ and a read is forced. That read has to hand over the
    // system object first and fill this same instance, not a new one.
    auto outra = std::make_shared<BOUF>();
    outra->ObVO().setCd_UF(33);
    cidade.setObBOUF(outra);
    cidade.ObVO().setCd_UF(35);
    EXPECT_EQ(&cidade.ObBOUF(), outra.get());
    EXPECT_EQ(outra->ObBOSistema(), &sistema) << "handed the system object when it is read again";
    EXPECT_EQ(outra->ObVO().Ds_SiglaUF, QStringLiteral("SP"));
}

// The person part alone, the role row unread; a missing person leaves the
// record as it was whatever the flag.
TEST_F(PessoasTest, ConsultarPessoa)
{
    // Person 5 gets no supplier row, so a full supplier query could not find it; the person part
    // alone can. The remark set in memory belongs to the role and must survive the read.
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (5, 'Zeca', '1')"));
    VOFornecedor& vo = fornecedor.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.setCd_Fornecedor(5);
    vo.Nm_Observacao = QStringLiteral("mantida");
    EXPECT_EQ(&fornecedor.ConsultarPessoa(), &vo);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("Zeca"));
    EXPECT_EQ(vo.Nm_Observacao, QStringLiteral("mantida"));

    for (const bool restaurar : {false, true}) {
        // No person 6 exists. After the failure the record pairs code 6 with the name read for
        // person 5, so a caller must heed the error and not the fields.
        vo.setCd_Fornecedor(6);
        const Erro e = erroDe([&] { fornecedor.ConsultarPessoa(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> BOFornecedor.ConsultarPessoa"))) << e.fonte().toStdString();
        EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("Zeca"));
        EXPECT_EQ(vo.Cd_Fornecedor(), 6);
    }
}

// The role's lookup needs the role in the company; the person's any person.
TEST_F(PessoasTest, DocumentoComoPapelOuComoPessoa)
{
    fornecedorGravado(5, "Fornecedora", "11.222.333/0001-81");
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (6, 'Cliente', "
                            "'123.456.789-09')"));
    const struct {
        const char* documento;
        bool comoFornecedor, comoPessoa;
        int32_t codigo;
    } casos[] = {
        {"11.222.333/0001-81", true, true, 5},
        {"11222333000181", false, false, 0},  // the text is compared as typed
        {"123.456.789-09", false, true, 6},
        {"", false, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        VOFornecedor& vo = fornecedor.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_CgcCpf = QLatin1String(c.documento);
        EXPECT_EQ(fornecedor.CnpjOuCpfCadastradoComoFornecedor(), c.comoFornecedor);
        // The supplier lookup may have filled the code already. Clearing it makes the value
        // checked below the work of the person lookup alone.
        vo.setCd_Fornecedor(0);
        EXPECT_EQ(fornecedor.CnpjOuCpfCadastradoComoPessoa(), c.comoPessoa);
        EXPECT_EQ(vo.Cd_Fornecedor(), c.codigo);
    }
    funcionario.ObVO().Cd_PessoaUsuaria = 1;
    funcionario.ObVO().Cd_CgcCpf = QStringLiteral("11.222.333/0001-81");
    EXPECT_FALSE(funcionario.CnpjOuCpfCadastradoComoFuncionario()) << "a supplier is no employee";
    // The person lookup puts code 5 in the employee record although no employee row exists.
    // Inserting under that code is how an existing person takes on another role.
    EXPECT_TRUE(funcionario.CnpjOuCpfCadastradoComoPessoa());
    EXPECT_EQ(funcionario.ObVO().Cd_Funcionario(), 5);
}

// A drawn code moves the person sequence on, shared by every role.
TEST_F(PessoasTest, IncluirComCodigoGerado)
{
    QStringList eventos;
    // Only the employee object is listened to, so the supplier's insert adds nothing to the list.
    // The sequence holds the next free code: after drawing 1 and 2 it stands at 3.
    gravarEventos(funcionario, eventos);
    preencher(funcionario.ObVO(), QStringLiteral("Ana"));
    funcionario.Incluir();
    EXPECT_EQ(funcionario.ObVO().Cd_Funcionario(), 1);
    preencher(fornecedor.ObVO(), QStringLiteral("Distribuidora"));
    fornecedor.Incluir();
    EXPECT_EQ(fornecedor.ObVO().Cd_Fornecedor(), 2);
    EXPECT_EQ(contador(QStringLiteral("Cd_Pessoa")).paraLong(), 3);
    EXPECT_EQ(nomeDaPessoa(1), QStringLiteral("Ana"));
    EXPECT_EQ(linhas(QStringLiteral("Funcionario")), 1);
    EXPECT_EQ(linhas(QStringLiteral("Fornecedor")), 1);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroIncluido")});

    // A new object is used so that the values can only come from the tables, not from the record
    // that was inserted.
    BOFuncionario lido;
    lido.setObBOSistema(&sistema);
    lido.ObVO().Cd_PessoaUsuaria = 1;
    lido.ObVO().setCd_Funcionario(1);
    lido.Consultar();
    EXPECT_EQ(lido.ObVO().Nm_Filiacao, QStringLiteral("Maria e José"));
    EXPECT_EQ(lido.ObVO().Cd_UFNaturalidade, QStringLiteral("35"));
}

// Another station's person already holds the drawn code: it is not written
// over; the insert takes the next code.
TEST_F(PessoasTest, CodigoGeradoNaoSobrescrevePessoaDeOutraEstacao)
{
    preencher(fornecedor.ObVO(), QStringLiteral("Primeira"));
    fornecedor.Incluir();
    // The first insert left the sequence at 2, and this row takes that code without moving it. The
    // second insert draws 2, finds it taken and draws 3, leaving the sequence at 4.
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (2, 'De outra estação')"));

    preencher(fornecedor.ObVO(), QStringLiteral("Segunda"));
    fornecedor.Incluir();
    EXPECT_EQ(fornecedor.ObVO().Cd_Fornecedor(), 3);
    EXPECT_EQ(nomeDaPessoa(2), QStringLiteral("De outra estação"));
    EXPECT_EQ(nomeDaPessoa(3), QStringLiteral("Segunda"));
    EXPECT_EQ(contador(QStringLiteral("Cd_Pessoa")).paraLong(), 4);
}

// The caller's code reads and moves no sequence, unless it is taken: then it
// is renumbered like a drawn one.
TEST_F(PessoasTest, IncluirComCodigoDoChamador)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (40, 'Existente')"));
    preencher(fornecedor.ObVO(), QStringLiteral("Pessoa vira fornecedor"));
    // Person 40 exists but is no supplier, so the insert keeps the code, renames the person and
    // adds the role row. No sequence row is created along the way.
    fornecedor.ObVO().setCd_Fornecedor(40);
    fornecedor.Incluir();
    EXPECT_EQ(nomeDaPessoa(40), QStringLiteral("Pessoa vira fornecedor")) << "an existing person takes the role";
    EXPECT_TRUE(contador(QStringLiteral("Cd_Pessoa")).ehEmpty());

    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_Pessoa', 7)"));
    preencher(fornecedor.ObVO(), QStringLiteral("Repetido"));
    // Now 40 is a supplier as well, so the same code collides. The insert draws 7 from the
    // sequence row just added and leaves it at 8; both suppliers remain.
    fornecedor.ObVO().setCd_Fornecedor(40);
    fornecedor.Incluir();
    EXPECT_EQ(fornecedor.ObVO().Cd_Fornecedor(), 7);
    EXPECT_EQ(nomeDaPessoa(7), QStringLiteral("Repetido"));
    EXPECT_EQ(contador(QStringLiteral("Cd_Pessoa")).paraLong(), 8);
    EXPECT_EQ(linhas(QStringLiteral("Fornecedor")), 2);
}

// The tenth retry is the last; no event then.
TEST_F(PessoasTest, DuplicadaAlemDasRetentativas)
{
    // One first attempt and ten retries make eleven tries, and codes 1 to 11 are all taken, so the
    // last one fails too. With ten rows the insert would still succeed.
    for (int codigo = 1; codigo <= 11; ++codigo)
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'x')").arg(codigo));
    QStringList eventos;
    gravarEventos(funcionario, eventos);
    preencher(funcionario.ObVO(), QStringLiteral("Ana"));
    const Erro e = erroDe([&] { funcionario.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> BOFuncionario.Incluir"))) << e.fonte().toStdString();
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("Funcionario")), 0);

    // Frees the last code and restarts the sequence, so the same run of collisions from 1 to 10
    // ends with the tenth retry landing on 11.
    executar(QStringLiteral("DELETE FROM Pessoa WHERE Cd_Pessoa = 11"));
    executar(QStringLiteral("DELETE FROM SequenciadorGeral"));
    preencher(funcionario.ObVO(), QStringLiteral("Ana"));
    funcionario.Incluir();
    EXPECT_EQ(funcionario.ObVO().Cd_Funcionario(), 11);
}

TEST_F(PessoasTest, ValidacaoImpedeAInclusao)
{
    // An empty name is enough to be refused. The rules run before a code is drawn, so a refused
    // insert uses up no number.
    preencher(fornecedor.ObVO(), QString());
    EXPECT_EQ(erroDe([&] { fornecedor.Incluir(); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(linhas(QStringLiteral("Pessoa")), 0);
    EXPECT_TRUE(contador(QStringLiteral("Cd_Pessoa")).ehEmpty()) << "no code drawn before the rules pass";
}

// The user's employee is read once per code under the current company, and
// at every access for a user of another company.
TEST_F(PessoasTest, FuncionarioDoUsuario)
{
    // This user names no employee, and the getter answers with an empty record instead of failing.
    BOUsuario semFuncionario;
    semFuncionario.setObBOSistema(&sistema);
    semFuncionario.ObVO().Cd_PessoaUsuaria = 1;
    EXPECT_EQ(semFuncionario.ObBOFuncionario().ObVO().Nm_Pessoa, QString());

    preencher(funcionario.ObVO(), QStringLiteral("Ana"));
    funcionario.Incluir();
    BOUsuario usuario;
    usuario.setObBOSistema(&sistema);
    usuario.ObVO().Cd_PessoaUsuaria = 1;
    usuario.ObVO().setCd_Funcionario(funcionario.ObVO().Cd_Funcionario());
    EXPECT_EQ(usuario.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("Ana"));
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'Ana Maria'"));
    EXPECT_EQ(usuario.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("Ana"));

    // The user now belongs to company 2 while the employee is still read under company 1. The two
    // never agree, so each access reads again and sees the new name at once.
    usuario.ObVO().Cd_PessoaUsuaria = 2;
    EXPECT_EQ(usuario.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("Ana Maria"));
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'Ana Clara'"));
    EXPECT_EQ(usuario.ObBOFuncionario().ObVO().Nm_Pessoa, QStringLiteral("Ana Clara"));
    EXPECT_EQ(usuario.ObBOFuncionario().ObVO().Cd_PessoaUsuaria, 1) << "read under the current company";
}

}  // namespace
