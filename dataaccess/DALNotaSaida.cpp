#include "DALNotaSaida.h"

#include "DALModulo.h"
#include "Erro.h"
#include "LinhasSql.h"
#include "Recordset.h"
#include "VOSistema.h"

using LinhasSql::comCR;

namespace {

const QStringList chaveDaNota{"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota"};
const QStringList pelaContaAReceber{"Cd_PessoaUsuaria", "Cd_ContaAReceber"};

QString n(int64_t valor)
{
    return QString::number(valor);
}

}  // namespace

DALNotaSaida::DALNotaSaida()
    : DAL("DALNotaSaida", "NotaSaida",
          {{chaveDaNota, UsoTodos},
           {{"Cd_PessoaUsuaria", "Cd_TipoNF", "Cd_ContaAReceber"}, UsoConsultar},
           {pelaContaAReceber, UsoConsultar}},
          {"Cd_SequencialNota", "No_Nota"})
{
}

DALNotaSaida::~DALNotaSaida() = default;

QString DALNotaSaida::origemDaInclusao() const
{
    return QStringLiteral("Select * From NotaSaida Where Cd_PessoaUsuaria = 0 and No_Nota = 0");
}

QString DALNotaSaida::condicao(const QStringList& colunas) const
{
    QString sql;
    for (const QString& coluna : colunas)
        sql += (sql.isEmpty() ? QStringLiteral("WHERE  ") : QStringLiteral("       And ")) + coluna
               + QStringLiteral(" = ") + n(ObVO().obter(coluna).paraLong()) + QLatin1Char('\r');
    return sql;
}

QStringList DALNotaSaida::chaveDaExclusao(const char* membro)
{
    if (chaveInformada(UsoExcluir))
        return chaveDaNota;
    if (ObVO().Cd_PessoaUsuaria != 0 && ObVO().Cd_ContaAReceber != 0) {
        // The invoice of the receivable, read for its key (the items).
        Consultar(false);
        return pelaContaAReceber;
    }
    ObVO().Default();
    recusar(ErroNumero::ChaveNaoInformada, membro);
}

void DALNotaSaida::excluirItens()
{
    executar(comCR({QStringLiteral("DELETE"), QStringLiteral("FROM   ItemNotaSaida")}) + condicao(chaveDaNota));
}

void DALNotaSaida::Excluir(CdTipoExclusao No_TipoExclusao)
{
    protegido("Excluir", [&] {
        if (No_TipoExclusao == CdTipoExclusaoFisica)
            ExcluirFisica();
        else if (No_TipoExclusao == CdTipoExclusaoLogica)
            ExcluirLogica();
    });
}

void DALNotaSaida::ExcluirFisica()
{
    protegido("ExcluirFisica", [&] {
        const QStringList colunas = chaveDaExclusao("ExcluirFisica");
        executar(DALModulo::sqlDelete(ObVOSistema(), tabela(), ObVO(), colunas));
        excluirItens();
    });
}

void DALNotaSaida::ExcluirLogica()
{
    protegido("ExcluirLogica", [&] {
        const QStringList colunas = chaveDaExclusao("ExcluirLogica");
        executar(comCR({QStringLiteral("UPDATE NotaSaida"),
                        QStringLiteral("SET    Ic_Cancelada = ") + DALModulo::BitToSql(true) + QLatin1Char(','),
                        QStringLiteral("       Cd_ContaAReceber = Null")})
                 + condicao(colunas));
        excluirItens();
    });
}

db::Recordset& DALNotaSaida::guardar(db::Recordset rs)
{
    m_rs = std::make_unique<db::Recordset>(std::move(rs));
    return *m_rs;
}

db::Recordset& DALNotaSaida::ConsultarItens(TipoConsultaItensEnum Tp_Consulta)
{
    return protegido("ConsultarItens", [&]() -> db::Recordset& {
        const VONotaSaida& vo = ObVO();
        QString porTipo;
        if (Tp_Consulta == SomenteProdutos)
            porTipo = QStringLiteral("          AND B.No_Tipo = 1");
        else if (Tp_Consulta == SomenteServicos)
            porTipo = QStringLiteral("          AND B.No_Tipo = 2");
        QString sql = comCR({
            QStringLiteral(" SELECT   A.*, "),
            QStringLiteral("          B.No_Tipo,"),
            QStringLiteral("          B.Nm_Produto,"),
            QStringLiteral("          C.Ic_DestacarIcmsST"),
            QStringLiteral(" FROM     ItemNotaSaida A "),
            QStringLiteral("          LEFT  JOIN Produto B On A.Cd_Produto = B.Cd_Produto"),
            QStringLiteral("          INNER JOIN NaturezaProduto C On B.Cd_Natureza = C.Cd_Natureza"),
            QStringLiteral(" WHERE"),
            QStringLiteral("          A.Cd_PessoaUsuaria = ") + n(vo.Cd_PessoaUsuaria),
            QStringLiteral("          AND A.Cd_TipoNF = ") + n(vo.Cd_TipoNF()),
            QStringLiteral("          AND A.No_Nota = ") + n(vo.No_Nota),
        });
        if (!porTipo.isEmpty())
            sql += comCR({porTipo});
        sql += comCR({QStringLiteral(" ORDER BY"), QStringLiteral("          A.No_Item")}) + QStringLiteral(" ;");
        m_rs.reset();
        return guardar(abrirDesligada(sql));
    });
}

db::Recordset DALNotaSaida::ConsultarCupons()
{
    return protegido("ConsultarCupons", [&] {
        const VONotaSaida& vo = ObVO();
        const QString sql = comCR({
            QStringLiteral("SELECT   CupomFiscal.No_Impressora, "),
            QStringLiteral("         CupomFiscal.No_CupomFiscal "),
            QStringLiteral("FROM     ContaAReceber "),
            QStringLiteral("         INNER JOIN CupomFiscal On  ContaAReceber.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria "),
            QStringLiteral("                                And ContaAReceber.Cd_ContaAReceber = CupomFiscal.Cd_ContaAReceber "),
            QStringLiteral("WHERE    ContaAReceber.Cd_PessoaUsuaria = ") + n(vo.Cd_PessoaUsuaria),
            QStringLiteral("         And ContaAReceber.Cd_ContaAReceber = ") + n(vo.Cd_ContaAReceber),
            QStringLiteral("UNION ALL "),
            QStringLiteral("SELECT   CupomFiscal.No_Impressora, "),
            QStringLiteral("         CupomFiscal.No_CupomFiscal "),
            QStringLiteral("FROM     CupomFiscal "),
            QStringLiteral("WHERE    CupomFiscal.Cd_PessoaUsuaria = ") + n(vo.Cd_PessoaUsuaria),
            QStringLiteral("         And CupomFiscal.No_NF = ") + n(vo.No_Nota),
            QStringLiteral("ORDER BY 2 "),
        });
        return abrirDesligada(sql);
    });
}

db::Recordset& DALNotaSaida::ConsultarCFOPs()
{
    return protegido("ConsultarCFOPs", [&]() -> db::Recordset& {
        const QString sql = DALModulo::sqlSelect(ObVOSistema(), QStringLiteral("ItemNotaSaida"), ObVO(),
                                                 {QStringLiteral("Cd_CfopItem")}, chaveDaNota,
                                                 {QStringLiteral("Cd_CfopItem")});
        m_rs.reset();
        return guardar(abrir(sql));
    });
}
