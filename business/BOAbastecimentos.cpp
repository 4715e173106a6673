#include "BOAbastecimentos.h"

#include "BOAbastecimento.h"
#include "BOSistema.h"
#include "DALAbastecimentos.h"
#include "ErrosMelvane.h"
#include "Recordset.h"

namespace {
QString chave(int32_t Cd_Abastecimento)
{
    return QString::number(Cd_Abastecimento);
}
}  // namespace

BOAbastecimentos::BOAbastecimentos() = default;

BOAbastecimentos::~BOAbastecimentos() = default;

template <class F> auto BOAbastecimentos::protegido(const char* membro, F&& corpo) -> decltype(corpo())
{
    return protegerMembroBO(m_sistema, "BOAbastecimentos", membro, std::forward<F>(corpo));
}

template <class F>
auto BOAbastecimentos::comAndamento(const char* membro, const char* texto, F&& corpo) -> decltype(corpo())
{
    return protegido(membro, [&] {
        setAndamento(QLatin1String(texto));
        if constexpr (std::is_void_v<decltype(corpo())>) {
            corpo();
            setAndamento({});
        } else {
            auto resultado = corpo();
            setAndamento({});
            return resultado;
        }
    });
}

DALAbastecimentos& BOAbastecimentos::dal()
{
    if (!m_dal)
        m_dal = std::make_unique<DALAbastecimentos>();
    return *m_dal;
}

void BOAbastecimentos::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    dal().setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

BOAbastecimentos::Colecao_t& BOAbastecimentos::colecao()
{
    if (!m_colecao)
        m_colecao = std::make_shared<Colecao_t>();
    return *m_colecao;
}

std::shared_ptr<BOAbastecimentos::Colecao_t> BOAbastecimentos::Colecao()
{
    colecao();
    return m_colecao;
}

int32_t BOAbastecimentos::Count()
{
    return colecao().Count();
}

void BOAbastecimentos::setAndamento(const QString& texto)
{
    if (texto == m_andamento)
        return;
    m_andamento = texto;
    emit MudouAndamento(m_andamento);
}

void BOAbastecimentos::RemoverAbastecimento(int32_t Cd_Abastecimento)
{
    comAndamento("RemoverAbastecimento", "Removendo Abastecimento",
                 [&] { colecao().Remove(chave(Cd_Abastecimento)); });
}

std::shared_ptr<BOAbastecimento> BOAbastecimentos::ConsultarAbastecimento(int32_t Cd_Abastecimento)
{
    return comAndamento("ConsultarAbastecimento", "Consultando Abastecimento",
                        [&] { return colecao().Item(chave(Cd_Abastecimento)); });
}

void BOAbastecimentos::AdicionarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento,
                                              const QString& Key)
{
    comAndamento("AdicionarAbastecimento", "Adicionando Abastecimento", [&] {
        const QString k = Key.isEmpty() ? chave(mObBOAbastecimento->ObVO().Cd_Abastecimento) : Key;
        colecao().Add(std::move(mObBOAbastecimento), k);
    });
}

// A code the collection lacks only means nothing is removed.
void BOAbastecimentos::SalvarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento)
{
    comAndamento("SalvarAbastecimento", "Salvando Abastecimento", [&] {
        const int32_t codigo = mObBOAbastecimento->ObVO().Cd_Abastecimento;
        bool presente = true;
        try {
            ConsultarAbastecimento(codigo);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ArgumentoInvalido)
                throw;
            presente = false;
        }
        if (presente)
            RemoverAbastecimento(codigo);
        AdicionarAbastecimento(std::move(mObBOAbastecimento), chave(codigo));
    });
}

db::Recordset& BOAbastecimentos::ConsultarAbastecimentoPendentesRs(int32_t Cd_Funcionario,
                                                                   bool Ic_OrdemDecrescenteTermino)
{
    return protegido("ConsultarAbastecimentoPendentesRs", [&]() -> db::Recordset& {
        return dal().ConsultarAbastecimentoPendentesRs(Cd_Funcionario, Ic_OrdemDecrescenteTermino);
    });
}

db::Recordset& BOAbastecimentos::ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs()
{
    return protegido("ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs",
                     [&]() -> db::Recordset& { return dal().ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs(); });
}

void BOAbastecimentos::VerificaAbastecimentosBaixadosSemEmissaoCupom()
{
    protegido("VerificaAbastecimentosBaixadosSemEmissaoCupom",
              [&] { dal().VerificaAbastecimentosBaixadosSemEmissaoCupom(); });
}
