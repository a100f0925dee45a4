/*
 * Mails the workers of one order their subjobs, in two phases. ComposeMails gathers everything
 * under the project lock into JobMail texts; SendMails then works from those texts alone with the
 * lock released, hands each to BuildMail4Wko and sorts the workers into mailed and failed for one
 * summary. SearchWkoEmail4Job joins the two and shows that summary.
 */
#include "exchange/JobMail.h"

#include "base/Alerts.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/mail/MailMessage.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"

#include <algorithm>

namespace {

// Holds strings of its own and no pointer to a Worker, because the project may change once the
// lock is released.
struct JobMail {
    std::string workerName;
    std::string to;
    std::string subject;
    std::string body;
};

// Each worker once, in the order in which the subjobs name them.
std::vector<const Worker*> Recipients(const Order& order, const STWorker& workers)
{
    std::vector<const Worker*> recipients;
    for (const auto& subjob : order.subjobs) {
        // An info field belongs to no worker, so its ID is not looked up.
        const Worker* worker = subjob->infoField ? nullptr : workers.GetWorkerWithID(subjob->workerID);
        if (!worker)
            continue;
        // The alias doubles as the mail address. An '@' anywhere in it is the whole test here;
        // BuildMail4Wko can still fail on the address later.
        if (worker->alias.find('@') == std::string::npos)
            kit::Trace("Bad ADRESS: %s\n", worker->alias.c_str());
        else if (std::ranges::find(recipients, worker) == recipients.end())
            recipients.push_back(worker);
    }
    return recipients;
}

std::string MailBody(const Order& order, const Worker& worker)
{
    std::string body = "Hi, " + worker.name + "\nremember the follow ToDo\n" + order.MailInfo();
    for (const auto& subjob : order.subjobs) {
        if (subjob->workerID == worker.id)
            body += subjob->MailInfo();
    }
    return body + "\n-automatic build-\n";
}

// Nothing while no project is open.
std::optional<std::vector<JobMail>> ComposeMails(int32 orderIndex)
{
    const ProjectLock lock;
    const STOrder* orders = STOrder::getSTOrder();
    const STWorker* workers = STWorker::getSTWorker();
    if (!orders || !workers) {
        // With both lists missing, only " -Order" is traced.
        kit::Trace(orders ? " -Worker\n" : " -Order\n");
        return std::nullopt;
    }

    std::vector<JobMail> mails;
    const Order* order = orders->GetOrder(orderIndex);
    // An empty list is not the same as nullopt: for a closed or unknown order the user still gets
    // the summary, with 0 mails.
    if (!order || order->status == kOrderClosed)
        return mails;

    kit::Trace("Mail only Order: %s\n", order->name.c_str());
    for (const Worker* worker : Recipients(*order, *workers)) {
        // Project "plan" and worker ID 7 give the subject ".HVN.plan.7.  ", with its two trailing
        // blanks.
        mails.push_back({ worker->name, worker->alias,
            StringPrintf(".HVN.%s.%d.  ", workers->projectName.c_str(), worker->id), MailBody(*order, *worker) });
    }
    return mails;
}

// Answers the summary for the user.
std::string SendMails(const std::vector<JobMail>& mails)
{
    // The mail service may take its time, and the other windows need not wait for it.
    const ProjectLock::Released released;

    std::string mailed;
    std::string failed;
    int32 count = 0;
    bool anyQueued = false;
    for (const JobMail& mail : mails) {
        const MailResult result = BuildMail4Wko(mail.to, mail.subject, mail.body);
        (result == MailResult::Failed ? failed : mailed) += " .." + mail.workerName + ',';
        // A queued mail counts as mailed: one HandedOver, one Queued and one Failed give a count
        // of 2 and set anyQueued.
        count += result != MailResult::Failed;
        anyQueued |= result == MailResult::Queued;
    }

    std::string summary
        = " ..HVN-Mailer:   (only for this Job)\n" + mailed + StringPrintf("\n\t%3d Mail(s) builded", count);
    if (anyQueued)
        summary += "\n\nNo mail service (sendmail) is installed: the mails wait in " + BMailMessage::OutboxPath();
    if (!failed.empty())
        summary += "\n\nNot sent (bad address, or refused by the mail service):\n" + failed;
    return summary;
}

}

void SearchWkoEmail4Job(int32 orderIndex, bool)
{
    if (const auto mails = ComposeMails(orderIndex))
        AnyAlert(SendMails(*mails));
}

MailResult BuildMail4Wko(const std::string& to, const std::string& subject, const std::string& body)
{
    BMailMessage mail;
    if (mail.AddHeaderField(B_MAIL_TO, to) != B_OK) {
        kit::Trace("BAD AddHeader TO\n");
        return MailResult::Failed;
    }
    mail.AddHeaderField(B_MAIL_SUBJECT, subject);
    mail.AddContent(body);
    if (mail.Send() != B_OK) {
        kit::Trace("BAD Send(false)\n");
        return MailResult::Failed;
    }
    kit::Trace("EMail buildet\n");
    // Send answers B_OK for a queued mail too, so a second question has to tell the two apart.
    return mail.WasHandedOver() ? MailResult::HandedOver : MailResult::Queued;
}
