#include "DALLmc.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"

#include <cmath>

namespace {

// Dispensings name their nozzle by its address within the company.
const QString AbastecimentoComBomba = QStringLiteral(
    "Abastecimento INNER JOIN Bomba ON Bomba.Cd_PessoaUsuaria = Abastecimento.Cd_PessoaUsuaria "
    "AND Bomba.De_EnderecoLogicoBico = Abastecimento.De_EnderecoLogicoBico");

// Litres to a whole number, a half to the even neighbour.
QString litrosInteiros(double litros)
{
    return QString::number(static_cast<qint64>(std::nearbyint(litros)));
}

}  // namespace

DALLmc::DALLmc() : DAL("DALLmc", "LMC", {{{"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Lmc"}}}) {}

bool DALLmc::Existe()
{
    return existeComChave();
}

QString DALLmc::origemDaInclusao() const
{
    return QStringLiteral("Select * From LMC Where Cd_PessoaUsuaria = 0 and Dt_Lmc = null and Cd_Produto = 0");
}

db::Recordset DALLmc::consulta(const char* membro, const QString& sql)
{
    return abrirDesligada(membro, sql, db::adLockPessimistic);
}

QString DALLmc::empresa() const { return QString::number(ObVO().Cd_PessoaUsuaria); }

QString DALLmc::produto() const { return QString::number(ObVO().Cd_Produto); }

QString DALLmc::dia() const { return DialetoSql::date(ObVO().Dt_Lmc); }

QString DALLmc::terminoAte(const QString& inicio) const
{
    return QStringLiteral("Abastecimento.Dt_Termino BETWEEN %1 AND %2").arg(inicio, DialetoSql::endOfDay(ObVO().Dt_Lmc));
}

QString DALLmc::noDia() const { return terminoAte(dia()); }

QString DALLmc::vendaDoBicoNoDia(const QString& colunas, uint8_t Cd_Bomba, const QString& mais) const
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE Abastecimento.Cd_PessoaUsuaria = %3 AND %4 AND Bomba.Cd_Bomba = %5%6")
        .arg(colunas, AbastecimentoComBomba, empresa(), noDia(), QString::number(Cd_Bomba), mais);
}

QString DALLmc::valorVendidoDesde(const QString& inicio) const
{
    return QStringLiteral("SELECT SUM(Abastecimento.Vl_Total) AS SomaDeVl_Venda FROM %1 "
                          "WHERE Abastecimento.Cd_PessoaUsuaria = %2 AND %3 AND Bomba.Cd_Produto = %4")
        .arg(AbastecimentoComBomba, empresa(), terminoAte(inicio), produto());
}

db::Recordset DALLmc::rsPerdasESobrasDoCardex(const QDateTime& Dt_Emissao)
{
    return consulta("rsPerdasESobrasDoCardex",
                    QStringLiteral("SELECT * FROM Cardex INNER JOIN Produto ON Cardex.Cd_PessoaUsuaria = "
                                   "Produto.Cd_PessoaUsuaria AND Cardex.Cd_Produto = Produto.Cd_Produto "
                                   "WHERE Cardex.Cd_PessoaUsuaria = %1 AND Cardex.No_Tipo IN (11, 14, 21, 24) "
                                   "AND Cardex.Dt_Emissao = %2 AND Produto.Fl_VendBomba = 1 "
                                   "ORDER BY Cardex.Cd_LancamentoCardex")
                        .arg(empresa(), DialetoSql::date(Dt_Emissao)));
}

db::Recordset DALLmc::rsCombustiveis()
{
    return consulta("rsCombustiveis", QStringLiteral("SELECT * FROM Produto WHERE Fl_VendBomba <> 0 "
                                                     "ORDER BY Cd_PessoaUsuaria, Cd_Produto"));
}

// An invoice's number belongs to its company, so the unloadings join it on
// both. Ordered, so that every engine fills the page's slots alike.
db::Recordset DALLmc::rsCompras()
{
    return consulta("rsCompras",
                    QStringLiteral("SELECT Descarga.*, NotaEntrada.No_Nota, NotaEntrada.Dt_Emissao FROM Descarga "
                                   "INNER JOIN NotaEntrada ON NotaEntrada.Cd_PessoaUsuaria = Descarga.Cd_PessoaUsuaria "
                                   "AND NotaEntrada.No_Entrada = Descarga.No_Entrada "
                                   "WHERE NotaEntrada.Cd_PessoaUsuaria = %1 AND Descarga.Cd_ProdutoDescarga = %2 "
                                   "AND NotaEntrada.Dt_Entrega = %3 "
                                   "ORDER BY NotaEntrada.Dt_Entrega, NotaEntrada.No_Nota, Descarga.No_Tanque")
                        .arg(empresa(), produto(), dia()));
}

db::Recordset DALLmc::rsComprasNoCardex()
{
    return consulta("rsComprasNoCardex",
                    QStringLiteral("SELECT SUM(Qt_Unidade) AS SomaDeQt_Unidade FROM Cardex WHERE Cd_PessoaUsuaria = %1 "
                                   "AND No_Tipo = 10 AND Dt_Emissao = %2 AND Cd_Produto = %3")
                        .arg(empresa(), dia(), produto()));
}

db::Recordset DALLmc::rsBicosComVendaNoDia()
{
    return consulta("rsBicosComVendaNoDia",
                    QStringLiteral("SELECT Bomba.Cd_Bomba, Bomba.Cd_Produto FROM Bomba LEFT JOIN Abastecimento "
                                   "ON Abastecimento.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria "
                                   "AND Abastecimento.De_EnderecoLogicoBico = Bomba.De_EnderecoLogicoBico "
                                   "WHERE Bomba.Cd_PessoaUsuaria = %1 AND %2 AND Bomba.Cd_Produto = %3 "
                                   "GROUP BY Bomba.Cd_Bomba, Bomba.Cd_Produto")
                        .arg(empresa(), noDia(), produto()));
}

// Two dispensings may end in the same second: the counter, then the code,
// keeps the latest last.
db::Recordset DALLmc::rsVendaDoBicoNoDia(uint8_t Cd_Bomba)
{
    return consulta("rsVendaDoBicoNoDia",
                    vendaDoBicoNoDia(QStringLiteral("Abastecimento.No_EncerranteFechamento, Abastecimento.Qt_Litros"),
                                     Cd_Bomba,
                                     QStringLiteral(" ORDER BY Abastecimento.Dt_Termino, Abastecimento.No_Contador, "
                                                    "Abastecimento.Cd_Abastecimento")));
}

db::Recordset DALLmc::rsTanquesLigadosAoBico(uint8_t Cd_Bomba)
{
    return consulta("rsTanquesLigadosAoBico",
                    QStringLiteral("SELECT Tanque.No_Tanque FROM Bomba INNER JOIN SisTubulacao "
                                   "ON SisTubulacao.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria "
                                   "AND SisTubulacao.Cd_SisTubulacao = Bomba.Cd_SisTubulacao "
                                   "INNER JOIN Tanque ON Tanque.Cd_PessoaUsuaria = SisTubulacao.Cd_PessoaUsuaria "
                                   "AND Tanque.Cd_SisTubulacao = SisTubulacao.Cd_SisTubulacao "
                                   "WHERE Bomba.Cd_PessoaUsuaria = %1 AND Bomba.Cd_Bomba = %2 ORDER BY Tanque.No_Tanque")
                        .arg(empresa(), QString::number(Cd_Bomba)));
}

db::Recordset DALLmc::rsTanquesLigadosAoSistemaDeTubulacao(uint8_t Cd_SisTubulacao)
{
    return consulta("rsTanquesLigadosAoSistemaDeTubulacao",
                    QStringLiteral("SELECT * FROM Tanque WHERE Cd_PessoaUsuaria = %1 AND Cd_SisTubulacao = %2 "
                                   "ORDER BY Tanque.No_Tanque")
                        .arg(empresa(), QString::number(Cd_SisTubulacao)));
}

db::Recordset DALLmc::rsSomaDasAfericoesDoBicoNoDia(uint8_t Cd_Bomba)
{
    return consulta("rsSomaDasAfericoesDoBicoNoDia",
                    vendaDoBicoNoDia(QStringLiteral("SUM(Abastecimento.Qt_Litros) AS SomaQt_Litros"), Cd_Bomba,
                                     QStringLiteral(" AND Abastecimento.Ic_Afericao <> 0")));
}

db::Recordset DALLmc::rsSomaDasVendasDoBicoNoDia(uint8_t Cd_Bomba)
{
    return consulta("rsSomaDasVendasDoBicoNoDia",
                    vendaDoBicoNoDia(QStringLiteral("SUM(Abastecimento.Qt_Litros) AS SomaQt_Litros"), Cd_Bomba,
                                     QStringLiteral(" AND Abastecimento.Ic_Afericao = 0")));
}

db::Recordset DALLmc::rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda()
{
    return consulta("rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda", valorVendidoDesde(dia()));
}

// In price order, so that the page's price line reads alike on every engine.
db::Recordset DALLmc::rsPrecosCombustivel()
{
    return consulta("rsPrecosCombustivel",
                    QStringLiteral("SELECT Abastecimento.Vl_Preco FROM %1 WHERE Abastecimento.Cd_PessoaUsuaria = %2 "
                                   "AND %3 AND Bomba.Cd_Produto = %4 GROUP BY Abastecimento.Vl_Preco "
                                   "ORDER BY Abastecimento.Vl_Preco")
                        .arg(AbastecimentoComBomba, empresa(), noDia(), produto()));
}

db::Recordset DALLmc::rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda()
{
    const QDate d = ObVO().Dt_Lmc.date();
    return consulta("rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda",
                    valorVendidoDesde(DialetoSql::date(Data::civil(QDate(d.year(), d.month(), 1)))));
}

db::Recordset DALLmc::rsSistemasDeTubulacaoDoProduto()
{
    return consulta("rsSistemasDeTubulacaoDoProduto",
                    QStringLiteral("SELECT * FROM SisTubulacao WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2")
                        .arg(empresa(), produto()));
}

db::Recordset DALLmc::EstoqueParaSistemaDeTubulacao(uint8_t Cd_SisTubulacao)
{
    return consulta("EstoqueParaSistemaDeTubulacao",
                    QStringLiteral("SELECT * FROM EstoqueSisTubulacao WHERE Cd_PessoaUsuaria = %1 AND Dt_Estoque = %2 "
                                   "AND Cd_SisTubulacao = %3")
                        .arg(empresa(), dia(), QString::number(Cd_SisTubulacao)));
}

// The tank's strapping volumes, as the expression gives them, where the
// condition holds.
QString DALLmc::estrapeamento(uint8_t No_Tanque, const QString& litros, const QString& condicao) const
{
    return QStringLiteral("SELECT %1 AS Qt_Litros FROM Tanque INNER JOIN MedidaTanque "
                          "ON MedidaTanque.Tp_MedidaTanque = Tanque.Tp_MedidaTanque "
                          "WHERE Tanque.Cd_PessoaUsuaria = %2 AND Tanque.No_Tanque = %3%4")
        .arg(litros, empresa(), QString::number(No_Tanque), condicao);
}

db::Recordset DALLmc::VolumesDaMedida(uint8_t No_Tanque, double litros, double margem)
{
    const auto limite = [](double v) { return QString::number(v, 'f', 5); };
    return consulta("VolumesDaMedida",
                    estrapeamento(No_Tanque, QStringLiteral("MedidaTanque.Qt_Litros"),
                                  QStringLiteral(" AND MedidaTanque.Qt_Litros >= %1 AND MedidaTanque.Qt_Litros <= %2 "
                                                 "ORDER BY MedidaTanque.Qt_Litros")
                                      .arg(limite(litros - margem), limite(litros + margem))));
}

db::Recordset DALLmc::EstoqueParaTanque(uint8_t No_Tanque, double Qt_EstoqueMaximo, double Qt_EstoqueMinimo)
{
    const auto estrapeamento = [&](const QString& agregado, const QString& limite) {
        return DALLmc::estrapeamento(No_Tanque, agregado + QStringLiteral("(MedidaTanque.Qt_Litros)"), limite);
    };
    const bool abaixoDoMaximo = Qt_EstoqueMaximo > 0;
    db::Recordset rs = consulta(
        "EstoqueParaTanque",
        abaixoDoMaximo
            ? estrapeamento(QStringLiteral("MAX"),
                            QStringLiteral(" AND MedidaTanque.Qt_Litros < ") + litrosInteiros(Qt_EstoqueMaximo))
            : estrapeamento(QStringLiteral("MIN"),
                            QStringLiteral(" AND MedidaTanque.Qt_Litros > ") + litrosInteiros(Qt_EstoqueMinimo)));
    const bool nada = rs.RecordCount() < 1 || rs.valor(QStringLiteral("Qt_Litros")).ehNull();
    if (nada && Qt_EstoqueMinimo > 0)
        return consulta("EstoqueParaTanque", estrapeamento(QStringLiteral("MAX"), {}));
    return rs;
}
