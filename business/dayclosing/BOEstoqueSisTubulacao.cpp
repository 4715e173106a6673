/*
 * Works out a day's stock for each pipe system the query returns: the previous day's stored stock
 * plus entries and surpluses, less outflows and losses, saved row by row. One record serves the
 * whole loop, so the caller sets its company and date first, and calcularDia fills in system and
 * product before the argument-less quantity queries run.
 */
#include "BOEstoqueSisTubulacao.h"

#include "BOSistema.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "RegrasDeTubulacao.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* membroCalculo = "CalcularESalvarEstoqueTodosSistemasDeTubulacao";
}

void BOEstoqueSisTubulacao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // Built once, on the first call; the texts keep the order company, pipe system, product, the
    // order in which aplicar gets the values below.
    static const RegrasDeTubulacao textos{QStringLiteral(") É obrigatório informar o codigo da pessoa usuária"),
                                          QStringLiteral(") É obrigatório informar o codigo de sistema de tubulação"),
                                          QStringLiteral(") É obrigatório informar o codigo do produto")};
    const VOEstoqueSisTubulacao& vo = ObVO();
    textos.aplicar(falhas, No_TipoEdicao, vo.Cd_PessoaUsuaria, vo.Cd_SisTubulacao, vo.Cd_Produto);
}

bool BOEstoqueSisTubulacao::CalcularESalvarEstoqueTodosSistemasDeTubulacao(bool Ic_DentroDeConclusaoDeFecDiario)
{
    return protegido(membroCalculo, [&] {
        // Each system is saved before the next one starts, and no transaction is begun here to
        // join them.
        for (const uint8_t sistemaDeTubulacao : sistemasEmOrdem())
            calcularDia(sistemaDeTubulacao, Ic_DentroDeConclusaoDeFecDiario);
        return true;
    });
}

// The query gives no order; the code keeps a page's columns stable.
std::vector<uint8_t> BOEstoqueSisTubulacao::sistemasEmOrdem()
{
    abrirConexao(membroCalculo);
    db::Recordset rs = dal().adorsSistemasTubulacao();
    fecharConexao(membroCalculo);
    std::vector<uint8_t> codigos;
    for (; !rs.Eof(); rs.MoveNext())
        codigos.push_back(static_cast<uint8_t>(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong()));
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

void BOEstoqueSisTubulacao::calcularDia(uint8_t Cd_SisTubulacao, bool Ic_DentroDeConclusaoDeFecDiario)
{
    VOEstoqueSisTubulacao& vo = ObVO();
    vo.Cd_SisTubulacao = Cd_SisTubulacao;
    // A second object reads the previous day, so that the lookup does not overwrite the record
    // being built.
    BOEstoqueSisTubulacao anterior;
    anterior.setObBOSistema(ObBOSistema());
    anterior.ObVO().Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
    anterior.ObVO().Dt_Estoque = vo.Dt_Estoque.addDays(-1);
    anterior.ObVO().Cd_SisTubulacao = Cd_SisTubulacao;
    abrirConexao(membroCalculo);
    anterior.Consultar(false);
    fecharConexao(membroCalculo);
    // The product is known only from the previous day's row, and regras checks it too.
    vo.Cd_Produto = anterior.ObVO().Cd_Produto;
    vo.Qt_EstoqueAnt = anterior.ObVO().Qt_Estoque;

    abrirConexao(membroCalculo);
    vo.Qt_Entradas = dal().QuantidadeDeEntradas();
    vo.Qt_Sobras = dal().QuantidadeDeSobras();
    vo.Qt_Saidas = dal().QuantidadeDeSaida();
    vo.Qt_Perdas = dal().QuantidadeDePerdas();
    fecharConexao(membroCalculo);

    // With 1000 before, 500 in, 2 over, 300 out and 1.5 lost this gives 1200.5; a closing stores
    // 1200, any other call 1200.5.
    float estoque = vo.Qt_EstoqueAnt + vo.Qt_Entradas + vo.Qt_Sobras - vo.Qt_Saidas - vo.Qt_Perdas;
    // nearbyint follows the default rounding mode: a half goes to the even neighbour.
    if (Ic_DentroDeConclusaoDeFecDiario)
        estoque = std::nearbyint(estoque);
    vo.Qt_Estoque = estoque;

    abrirConexao(membroCalculo);
    Salvar();
    fecharConexao(membroCalculo);
    PontoDeParada::aqui(Ic_DentroDeConclusaoDeFecDiario
                            ? "BOEstoqueSisTubulacao.CalcularESalvarEstoqueTodosSistemasDeTubulacao.noFechamento"
                            : "BOEstoqueSisTubulacao.CalcularESalvarEstoqueTodosSistemasDeTubulacao");
}
