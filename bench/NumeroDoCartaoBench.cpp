// The card number typed on the sale screen, nine digits, one card lookup
// per keystroke as the screen runs it (the card read by its type and the
// number so far; the number found also reads its customer with the credit
// figures), on SQLite; beside the same nine plain selects of the card row.
// Prints the ratio of the two and the time per keystroke.
#include "BOCartao.h"
#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOCartao.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const QString numero = QStringLiteral("123456789");
const int cartoes = Escala::de(5000, 50);

struct Banco {
    teste::BancoDeTeste banco;
    BOSistema sistema;

    Banco()
    {
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(1);
        empresa->Consultar();
        sistema.setObBOEmpresaUsuaria(empresa);
        c.BeginTrans();
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (5, 'TRANSPORTES ALFA', "
                                 "'11222333000181')"));
        c.Execute(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, Cd_Pag, "
                                 "No_SituacaoCredito, Vl_Limite, Tx_DesNf, Tx_AcrNF, Cd_GrupoCliente) VALUES "
                                 "(1, 5, 1, 0, 2, 1000, 0, 0, NULL)"));
        c.Execute(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (1, 'FROTA')"));
        // The typed number's card among others whose numbers none of its prefixes is.
        for (int n = 0; n < cartoes; ++n)
            c.Execute(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, "
                                     "Cd_Cliente) VALUES (1, 1, %1, 'MOTORISTA %2', 5)")
                          .arg(n == 0 ? numero.toInt() : 200000000 + n)
                          .arg(n));
        c.CommitTrans();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

std::map<std::string, int> encontrados;

// What a keystroke's lookup runs: a card object for the number so far, read
// without reset; a card found identifies its customer.
void BM_DigitacaoDoCartao(benchmark::State& state)
{
    Banco& b = banco();
    int achados = 0;
    for (auto _ : state) {
        achados = 0;
        for (int digitos = 1; digitos <= numero.size(); ++digitos) {
            BOCartao cartao;
            cartao.setObBOSistema(&b.sistema);
            VOCartao& vo = cartao.ObVO();
            vo.Cd_PessoaUsuaria = 1;
            vo.Cd_TipoCartao = 1;
            vo.Cd_Cartao = numero.left(digitos).toInt();
            try {
                cartao.Consultar(false);
            } catch (const Erro&) {
                continue;
            }
            ++achados;
            BOCliente cliente;
            cliente.setObBOSistema(&b.sistema);
            cliente.ObVO().Cd_PessoaUsuaria = 1;
            cliente.ObVO().setCd_Cliente(vo.Cd_Cliente);
            cliente.Consultar(true, false);
        }
    }
    encontrados["tela"] = achados;
}

void BM_SelectsSimples(benchmark::State& state)
{
    Banco& b = banco();
    db::Connection& c = b.sistema.ObVO().ConnectionDb();
    int achados = 0;
    for (auto _ : state) {
        achados = 0;
        for (int digitos = 1; digitos <= numero.size(); ++digitos) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM Cartao WHERE Cd_PessoaUsuaria = 1 AND Cd_TipoCartao = 1 AND "
                                   "Cd_Cartao = %1")
                        .arg(numero.left(digitos)),
                    &c, db::adOpenStatic, db::adLockReadOnly);
            achados += rs.Eof() ? 0 : 1;
        }
    }
    encontrados["selects"] = achados;
}

BENCHMARK(BM_DigitacaoDoCartao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_SelectsSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = encontrados["tela"] == 1 && encontrados["selects"] == 1;
    if (!concordam)
        std::printf("The paths disagree on the cards found\n");
    double razao = 0;
    if (relator.razao("BM_DigitacaoDoCartao", "BM_SelectsSimples", razao))
        std::printf("card lookups / plain selects = %.2f (target: at most 3); %.3f ms per keystroke (target: under 5)\n",
                    razao, relator.tempos["BM_DigitacaoDoCartao"] / numero.size());
    benchmark::Shutdown();
    return relator.status(concordam);
}
