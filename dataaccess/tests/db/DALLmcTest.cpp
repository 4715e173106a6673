#include "BancoComCatalogo.h"

#include "DALLmc.h"
#include "DialetoSql.h"
#include "Data.h"

#include <functional>
#include <vector>

namespace {

using teste::erroDe;

QDateTime dia(int d, int mes = 3) { return Data::civil(QDate(2024, mes, d)); }

class DALLmcTest : public BancoComDAL<DALLmc> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) "
                                "VALUES (1, 1, 'GASOLINA', 1), (1, 2, 'DIESEL', 1)"));
    }

    VOLMC& pagina(int32_t produto = 1, const QDateTime& quando = dia(15))
    {
        VOLMC& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = produto;
        vo.Dt_Lmc = quando;
        return vo;
    }

    int64_t contar(const QString& sql) { return ler(sql, QStringLiteral("n")).paraLong(); }
};

// A member call and what it does to the record when it refuses.
struct Caso {
    const char* chamada;
    const char* membro;
    std::function<void(DALLmc&)> chamar;
    bool reinicia;
};

bool ehChave(const QString& nome)
{
    return nome == QLatin1String("Cd_PessoaUsuaria") || nome == QLatin1String("Cd_Produto")
           || nome == QLatin1String("Dt_Lmc");
}

bool ehDataDeNotaVazia(const QString& nome)
{
    return nome.startsWith(QLatin1String("Dt_NF")) && nome.mid(5).toInt() > 2;
}

// A value of the property's type that tells the n-th property apart.
Variant valorDistinto(VarType tipo, int n)
{
    switch (tipo) {
    case VarType::Byte: return Variant(uint8_t(n % 200 + 1));
    case VarType::Integer: return Variant(int16_t(n + 1));
    case VarType::Long: return Variant(int32_t(1000 + n));
    case VarType::Double: return Variant(n + 0.25);
    case VarType::String: return Variant(QStringLiteral("T%1").arg(n));
    case VarType::Date: return Variant(dia(1 + n % 28, 1));
    default: return Variant();
    }
}

// Every property but the key set apart, two unloadings: the four empty
// invoice dates are the empty date.
void preencher(VOLMC& vo)
{
    int n = 0;
    for (const DescritorPropriedade& p : vo.tabela().itens()) {
        const QString nome = QLatin1String(p.nome);
        ++n;
        if (ehChave(nome))
            continue;
        vo.definir(nome, ehDataDeNotaVazia(nome) ? Variant(Data::zero()) : valorDistinto(p.tipo, n));
    }
}

// The row members on one page: written, read back property by property; the
// empty invoice dates stored as Null and not read over what the record
// held; the observation lines Null after Incluir, kept by Alterar.
TEST_F(DALLmcTest, PaginaGravadaELidaDeVolta)
{
    preencher(pagina());
    const VOLMC escrito = dal.ObVO();
    dal.Incluir();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM LMC WHERE Dt_NF3 IS NULL AND Dt_NF4 IS NULL "
                                    "AND Dt_NF5 IS NULL AND Dt_NF6 IS NULL AND Dt_NF2 IS NOT NULL "
                                    "AND Ds_Observacao1 IS NULL AND Ds_Observacao5 IS NULL")),
              1);

    dal.ObVO().Default();
    pagina().Dt_NF4 = dia(9, 9);
    const VOLMC& lido = dal.Consultar();
    for (const DescritorPropriedade& p : lido.tabela().itens()) {
        const QString nome = QLatin1String(p.nome);
        const Variant esperado = nome == QLatin1String("Dt_NF4") ? Variant(dia(9, 9))
                                 : ehDataDeNotaVazia(nome)      ? Variant(Data::zero())
                                                                : escrito.obter(nome);
        EXPECT_TRUE(lido.obter(nome) == esperado) << p.nome;
    }

    executar(QStringLiteral("UPDATE LMC SET Ds_Observacao2 = 'CONFERIDO'"));
    pagina().Qt_VendaDia = 777.5;
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_Observacao2 FROM LMC"), QStringLiteral("Ds_Observacao2")).paraString(),
              QStringLiteral("CONFERIDO"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_VendaDia FROM LMC"), QStringLiteral("Qt_VendaDia")).paraDouble(), 777.5);
}

// Product 0 or the empty date: every member but Incluir refuses with
// 0x80040201, resetting the record where its rule says; Incluir sends the
// row and the database refuses the Null.
TEST_F(DALLmcTest, SemChave)
{
    const std::vector<Caso> casos{
        {"Existe", "Existe", [](DALLmc& d) { d.Existe(); }, false},
        {"Excluir", "Excluir", [](DALLmc& d) { d.Excluir(); }, true},
        {"Consultar(True)", "Consultar", [](DALLmc& d) { d.Consultar(true); }, true},
        {"Consultar(False)", "Consultar", [](DALLmc& d) { d.Consultar(false); }, false},
        {"Alterar(False)", "Alterar", [](DALLmc& d) { d.Alterar(false); }, true},
        {"Alterar(True)", "Alterar", [](DALLmc& d) { d.Alterar(true); }, false},
    };
    const std::vector<std::pair<int32_t, QDateTime>> chaves{{0, dia(15)}, {1, Data::zero()}};
    for (const auto& [produto, quando] : chaves) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.chamada);
            pagina(produto, quando).Qt_VendaDia = 5;
            const Erro e = erroDe([&] { c.chamar(dal); });
            EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
            EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALLmc.%1,  -> DALLmc.%1").arg(QLatin1String(c.membro))))
                << e.fonte().toStdString();
            EXPECT_EQ(dal.ObVO().Qt_VendaDia, c.reinicia ? 0 : 5);
        }
        pagina(produto, quando);
        EXPECT_NE(erroDe([&] { dal.Incluir(); }).numero(), 0);
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM LMC")), 0);
}

// A missing page: Existe answers False and touches nothing, Consultar and
// Alterar refuse with the table's description, Excluir deletes nothing.
TEST_F(DALLmcTest, PaginaQueNaoExiste)
{
    pagina().Qt_VendaDia = 5;
    EXPECT_FALSE(dal.Existe());
    EXPECT_EQ(dal.ObVO().Qt_VendaDia, 5);

    const std::vector<Caso> casos{
        {"Consultar(True)", "Consultar", [](DALLmc& d) { d.Consultar(true); }, true},
        {"Consultar(False)", "Consultar", [](DALLmc& d) { d.Consultar(false); }, false},
        {"Alterar(True)", "Alterar", [](DALLmc& d) { d.Alterar(true); }, false},
        {"Alterar(False)", "Alterar", [](DALLmc& d) { d.Alterar(false); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chamada);
        pagina().Qt_VendaDia = 5;
        const Erro e = erroDe([&] { c.chamar(dal); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(LMC)"));
        EXPECT_EQ(dal.ObVO().Qt_VendaDia, c.reinicia ? 0 : 5);
    }
    pagina();
    EXPECT_NO_THROW(dal.Excluir());
}

// Company 0 goes in as the user company and the record keeps 0; the same
// page twice is the database's duplicate; Excluir removes it.
TEST_F(DALLmcTest, InclusaoPelaEmpresaUsuariaERepetida)
{
    pagina().Cd_PessoaUsuaria = 0;
    dal.Incluir();
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM LMC WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = 1")), 1);

    pagina();
    EXPECT_TRUE(dal.Existe());
    const Erro repetida = erroDe([&] { dal.Incluir(); });
    EXPECT_EQ(repetida.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(repetida.fonte().endsWith(QStringLiteral(" -> DALLmc.Incluir"))) << repetida.fonte().toStdString();

    dal.Excluir();
    EXPECT_FALSE(dal.Existe());
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

}  // namespace
