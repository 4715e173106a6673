#include "BOPonVens.h"

#include "BOPonVen.h"
#include "BOSistema.h"
#include "DALPonVens.h"
#include "ErrosMelvane.h"
#include "Recordset.h"

namespace {
// The columns a record cannot take: a name no property has, a value of
// another type or a null.
bool colunaIgnorada(int32_t numero)
{
    return numero == ErroNumero::PropriedadeInexistente || numero == ErroNumero::TipoIncompativel
           || numero == ErroNumero::UsoInvalidoDeNull;
}
}  // namespace

BOPonVens::BOPonVens() : m_dal(std::make_unique<DALPonVens>()) {}

BOPonVens::~BOPonVens() = default;

template <class F> auto BOPonVens::protegido(const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembroBO(m_sistema, "BOPonVens", membro, std::forward<F>(corpo));
}

void BOPonVens::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    m_dal->setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

BOPonVens::Colecao_t& BOPonVens::colecao()
{
    if (!m_colecao)
        m_colecao = std::make_shared<Colecao_t>();
    return *m_colecao;
}

std::shared_ptr<BOPonVens::Colecao_t> BOPonVens::Colecao()
{
    colecao();
    return m_colecao;
}

int32_t BOPonVens::Count()
{
    return colecao().Count();
}

void BOPonVens::setAndamento(const QString& texto)
{
    if (texto == m_andamento)
        return;
    m_andamento = texto;
    emit MudouAndamento(m_andamento);
}

void BOPonVens::RemoverPonVen(const QString& Key)
{
    protegido("RemoverPonVen", [&] {
        setAndamento(QStringLiteral("Removendo PonVen"));
        colecao().Remove(Key);
        setAndamento({});
    });
}

std::shared_ptr<BOPonVen> BOPonVens::ConsultarPonVen(const QString& Key)
{
    return protegido("ConsultarPonVen", [&] {
        setAndamento(QStringLiteral("Consultando PonVen"));
        std::shared_ptr<BOPonVen> item = colecao().Item(Key);
        setAndamento({});
        return item;
    });
}

void BOPonVens::AdicionarPonVen(std::shared_ptr<BOPonVen> mObBOPonVen, const QString& Key)
{
    protegido("AdicionarPonVen", [&] {
        setAndamento(QStringLiteral("Adicionando PonVen"));
        colecao().Add(std::move(mObBOPonVen), Key);
        setAndamento({});
    });
}

void BOPonVens::SalvarPonVen(std::shared_ptr<BOPonVen> mObBOPonVen, const QString& Key)
{
    protegido("SalvarPonVen", [&] {
        setAndamento(QStringLiteral("Salvando PonVen"));
        bool presente = true;
        try {
            ConsultarPonVen(Key);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ArgumentoInvalido)
                throw;
            presente = false;
        }
        if (presente)
            RemoverPonVen(Key);
        AdicionarPonVen(std::move(mObBOPonVen), Key);
        setAndamento({});
    });
}

std::shared_ptr<BOPonVen> BOPonVens::novoDaLinha(db::Recordset& rs) const
{
    auto item = std::make_shared<BOPonVen>();
    item->setObBOSistema(m_sistema);
    for (int i = 0; i < rs.FieldCount(); ++i) {
        db::Field campo = rs.Fields(i);
        try {
            item->ObVO().definir(campo.Name(), campo.Value());
        } catch (const Erro& e) {
            if (!colunaIgnorada(e.numero()))
                throw;
        }
    }
    return item;
}

void BOPonVens::ConsultarTodas()
{
    protegido("ConsultarTodas", [&] {
        db::Recordset& rs = m_dal->ConsultarTodasRs();
        if (rs.BOF() && rs.Eof())
            return;
        const long linhas = rs.RecordCount();
        for (long i = 0; i < linhas && !rs.Eof(); ++i) {
            std::shared_ptr<BOPonVen> item = novoDaLinha(rs);
            const QString chave = QString::number(item->ObVO().Cd_PonVen);
            SalvarPonVen(std::move(item), chave);
            rs.MoveNext();
        }
    });
}
