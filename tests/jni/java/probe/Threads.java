package probe;

public class Threads {
    /** Runs the answer on a thread of its own, as a phone would, and waits so that tests need not. */
    public static void answer(Runnable answer) {
        Thread thread = new Thread(answer);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interruption) {
            throw new IllegalStateException(interruption);
        }
    }
}
